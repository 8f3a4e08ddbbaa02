// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Every control of a window by name and index, in creation order. The view, the script
// driver and the tests all walk this one registry.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "toolkit/control.h"

namespace varneth::toolkit {

class Registry {
 public:
  // Takes ownership; returns the control. A name and index may be registered once.
  template <class T>
  T& Add(std::unique_ptr<T> control) {
    T& ref = *control;
    Insert(std::move(control));
    return ref;
  }

  Control* Find(const std::string& name, int index) const;
  const std::vector<Control*>& All() const { return order_; }

  // The elements of one array by index; missing indexes (and elements of another kind)
  // hold nullptr.
  template <class T>
  std::vector<T*> Array(const std::string& name) const {
    std::vector<T*> out;
    for (Control* c : order_) {
      if (c->Name() != name) continue;
      const auto at = static_cast<std::size_t>(c->Index());
      if (out.size() <= at) out.resize(at + 1, nullptr);
      out[at] = dynamic_cast<T*>(c);
    }
    return out;
  }

 private:
  void Insert(std::unique_ptr<Control> control);
  std::vector<std::unique_ptr<Control>> owned_;
  std::vector<Control*> order_;
  std::map<std::pair<std::string, int>, Control*> byName_;
};

}  // namespace varneth::toolkit

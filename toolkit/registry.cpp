// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/registry.h"

#include <stdexcept>

namespace varneth::toolkit {

void Registry::Insert(std::unique_ptr<Control> control) {
  auto key = std::make_pair(control->Name(), control->Index());
  if (byName_.count(key) != 0) {
    // A window definition that names a control twice is a programming error.
    throw std::logic_error("control registered twice: " + key.first);
  }
  byName_.emplace(std::move(key), control.get());
  order_.push_back(control.get());
  owned_.push_back(std::move(control));
}

Control* Registry::Find(const std::string& name, int index) const {
  auto it = byName_.find({name, index});
  return it == byName_.end() ? nullptr : it->second;
}

}  // namespace varneth::toolkit

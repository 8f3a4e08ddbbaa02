// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Both editions of the window, built once over a temporary working folder that holds two
// character files and one other file, and the helpers the window tests share.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <stdexcept>
#include <string>

#include <QFile>
#include <QTemporaryDir>

#include "sheet/window_definition.h"
#include "tests/support/printers.h"
#include "tests/support/state_text.h"
#include "toolkit/check_box.h"
#include "toolkit/combo_box.h"
#include "toolkit/file_lists.h"
#include "toolkit/shown_text.h"
#include "toolkit/simple_controls.h"
#include "toolkit/text_box.h"

namespace varneth::sheet::testing {

using varneth::testing::NameOf;

// The caption or text a control shows; empty for kinds without one.
inline std::string ContentOf(const toolkit::Control& c) {
  return c.GetKind() == toolkit::Kind::TextBox ? toolkit::ShownText(c) : toolkit::CaptionOf(c);
}

// Where the control shows in the client area: a held control sits inside its frame.
inline toolkit::Rect OnWindow(const toolkit::Control& c) {
  toolkit::Rect r = c.rect;
  if (c.parent != nullptr) {
    r.left += c.parent->rect.left;
    r.top += c.parent->rect.top;
  }
  return r;
}

inline const std::set<std::string> kPanelNames = {"Drive1", "Dir1",     "File2",     "Text12",
                                                  "Text13", "Command5", "CalcText1", "CalcCheck1",
                                                  "CalcC1", "CalcC2",   "CalcC3"};

inline bool InPanel(const toolkit::Control& c) {
  return kPanelNames.count(c.Name()) != 0 || (c.Name() == "Line1" && c.Index() == 2);
}

class WindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ = std::make_unique<QTemporaryDir>();
    for (const char* name : {"b.ary", "a.ary", "notes.txt"}) {
      QFile(folder_->filePath(QString::fromUtf8(name))).open(QIODevice::WriteOnly);
    }
    full_ = Build(Edition::Full);
    compact_ = Build(Edition::Compact);
  }
  static void TearDownTestSuite() {
    full_.reset();
    compact_.reset();
    folder_.reset();
  }
  static std::string Folder() { return folder_->path().toStdString(); }
  static std::unique_ptr<WindowParts> Build(Edition edition) {
    auto parts = std::make_unique<WindowParts>();
    BuildWindow(edition, Folder(), nullptr, *parts);
    return parts;
  }
  template <class T = toolkit::Control>
  static T& Get(const WindowParts& parts, const std::string& name, int index) {
    toolkit::Control* c = parts.controls.Find(name, index);
    if (c == nullptr) throw std::runtime_error(name + "(" + std::to_string(index) + ") missing");
    return static_cast<T&>(*c);
  }

  inline static std::unique_ptr<QTemporaryDir> folder_;
  inline static std::unique_ptr<WindowParts> full_;
  inline static std::unique_ptr<WindowParts> compact_;
};

}  // namespace varneth::sheet::testing

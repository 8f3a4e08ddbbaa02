// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Title labels step the window through the sizes of the window size table.

#include "data/tables.h"
#include "sheet/form1.h"
#include "sheet/handlers.h"

namespace varneth::sheet {

void LayoutCycle(Form1& form) {
  auto entry = [](std::int16_t pos) { return data::WindowSize[static_cast<std::size_t>(pos)]; };
  ++form.LayoutPos;
  if (entry(form.LayoutPos) < 0) {
    form.LayoutPos = static_cast<std::int16_t>(TraitsOf(form.edition).layoutRestartIndex);
  }
  form.window.SetOuterHeight(entry(form.LayoutPos));
  ++form.LayoutPos;
  form.window.SetOuterWidth(entry(form.LayoutPos));
}

}  // namespace varneth::sheet

// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheet/calculator_keys.h"

#include "sheet/form1.h"

namespace varneth::sheet {

namespace {

// Turns a typed character or key name into a click on one of the calculator's buttons. A
// character's position in these strings is its button's index, so the strings must keep the order
// of the button arrays. WireCalculatorKeys gives the buttons, the display and the check box one
// handler, which goes through CalcKeyPress to KeyButton.
constexpr std::string_view kDigitKeys = "0123456789.";  // CalcC1(k)
constexpr std::string_view kOperatorKeys = "=+-*/%^";   // CalcC2(k)
enum ClearKey { kClearAll, kClearEntry };               // CalcC3(k): "CA", "C"

toolkit::CommandButton* KeyButton(Form1& form, std::string_view key) {
  if (key == "Escape") return form.CalcC3[kClearAll];
  if (key == "Delete") return form.CalcC3[kClearEntry];
  if (key == "Enter") key = "=";
  // Also turns away an empty key, so key[0] below exists.
  if (key.size() != 1) return nullptr;
  // "7" is found at 7 and "." at 10, giving CalcC1[10].
  if (const std::size_t k = kDigitKeys.find(key[0]); k != std::string_view::npos) {
    return form.CalcC1[k];
  }
  if (const std::size_t k = kOperatorKeys.find(key[0]); k != std::string_view::npos) {
    return form.CalcC2[k];
  }
  return nullptr;
}

}  // namespace

bool CalcKeyPress(Form1& form, std::string_view key) {
  toolkit::CommandButton* button = KeyButton(form, key);
  if (button == nullptr) return false;
  button->UserClick();
  return true;
}

void WireCalculatorKeys(Form1& form) {
  // Holds the form by reference, so the form must outlive the handlers.
  const auto press = [&form](std::string_view key) { return CalcKeyPress(form, key); };
  for (auto* keys : {&form.CalcC1, &form.CalcC2, &form.CalcC3}) {
    for (toolkit::CommandButton* key : *keys) {
      if (key != nullptr) key->onKey = press;
    }
  }
  form.CalcText1->onKey = press;
  form.CalcCheck1->onKey = press;
  form.CalcText1->locked = true;
}

}  // namespace varneth::sheet

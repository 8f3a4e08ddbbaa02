// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The pocket calculator from the keyboard. While a key of the calculator, its display or its
// log check box has the focus, a digit, ".", "+", "-", "*", "/", "%", "^" or "=" (and Enter)
// presses the key of that caption, Escape presses "CA" and Delete "C". A pressed key is the
// click of its button: the same handler, the same display and the same log in the memo.

#include <string_view>

namespace varneth::sheet {

class Form1;

// Presses the calculator key that `key` (a typed character or a key name) stands for;
// false when it stands for none.
bool CalcKeyPress(Form1& form, std::string_view key);

// Gives every control of the calculator that key handler, and keeps typing out of the display.
void WireCalculatorKeys(Form1& form);

}  // namespace varneth::sheet

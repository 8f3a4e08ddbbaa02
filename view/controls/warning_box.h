// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The program's message boxes, modal, with an empty title: a warning with one OK button, and
// a question with はい and いいえ.

#include <string_view>

class QWidget;

namespace varneth::view {

void ShowWarning(QWidget* parent, std::string_view text);
// True for はい; いいえ, Escape and closing the box answer no.
bool AskYesNo(QWidget* parent, std::string_view text);

}  // namespace varneth::view

// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A file's name as the window shows it. Names are bytes, as the folder gives them, and stay
// so wherever a file is reached; only what is shown is text. A UTF-8 name is shown as it is;
// a name that is not UTF-8 but reads cleanly as Shift_JIS (as archives made on Japanese
// Windows bring them) is shown decoded; in any other name each byte that begins no UTF-8
// character is shown as \xFF, its value in two capital hex digits.

#include <string>
#include <string_view>

namespace varneth::toolkit {

std::string ShownName(std::string_view bytes);

}  // namespace varneth::toolkit

// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The window's words in the user's language. The form, its files and the driver keep the
// window's own Japanese; the view shows a translation of each text it is given, looked up by
// that Japanese text, so that what the form writes as it runs is translated as well as what
// the window defines. A text without a translation shows as it is.

#include <string_view>

#include <QString>

namespace varneth::view {

// The translation of a Japanese text of the window (a caption, an entry, a message, the name
// a screen reader says, a what-if line); a text the form composed, word by word from the
// front.
QString Translated(std::string_view text);

// The translation of the text as a whole, or a null string where there is none.
QString TranslationOf(std::string_view text);

}  // namespace varneth::view

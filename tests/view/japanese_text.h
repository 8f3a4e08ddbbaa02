// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Whether a text of the English window still holds Japanese.

#include <algorithm>

#include <QString>

namespace varneth::view::testing {

inline bool IsJapanese(QChar ch) {
  const char16_t u = ch.unicode();
  return (u >= 0x3040 && u <= 0x30FF) || (u >= 0x4E00 && u <= 0x9FFF) ||
         (u >= 0xFF61 && u <= 0xFF9F);
}

// The memo buttons put "にょ" and "にゅ" into the memo: their captions are what they insert.
inline bool LeftInJapanese(const QString& text) {
  QString rest = text;
  rest.remove(QStringLiteral("にょ")).remove(QStringLiteral("にゅ"));
  return std::any_of(rest.begin(), rest.end(), IsJapanese);
}

}  // namespace varneth::view::testing

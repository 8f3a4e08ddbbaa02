// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/controls/translated.h"

#include <string>

#include <QCoreApplication>

#include "toolkit/q_string.h"

namespace varneth::view {

namespace {

// Every text of the window is one context of the translations: the same Japanese says the
// same wherever it stands.
constexpr const char* kContext = "Varneth";

}  // namespace

QString TranslationOf(std::string_view text) {
  const std::string source(text);
  const QString found = QCoreApplication::translate(kContext, source.c_str());
  return found == toolkit::Q(source) ? QString() : found;
}

// A text the form composed ("列2 STR ジョブボーナス", "余り 48 → 46 (−2)") has no translation
// as a whole: its first word is translated (or kept, a figure) and the rest is looked up again.
QString Translated(std::string_view text) {
  if (const QString whole = TranslationOf(text); !whole.isNull()) return whole;
  const std::size_t space = text.find(' ');
  if (space == std::string_view::npos) return toolkit::Q(text);
  const std::string_view first = text.substr(0, space);
  const QString word = TranslationOf(first);
  return (word.isNull() ? toolkit::Q(first) : word) + QLatin1Char(' ') +
         Translated(text.substr(space + 1));
}

}  // namespace varneth::view

// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/controls/translated_message.h"

#include <vector>

#include <QStringList>

#include "toolkit/q_string.h"
#include "view/controls/translated.h"

namespace varneth::view {

namespace {

constexpr char16_t kOpenQuote = u'「';
constexpr char16_t kCloseQuote = u'」';

// A sentence as the translations know it: what it quotes and its figures replaced by %1, %2, ...
struct Pattern {
  QString text;
  QStringList pieces;
  bool balanced = true;
};

bool IsDigit(QChar ch) { return ch >= u'0' && ch <= u'9'; }

// The length of a figure standing alone at `at` ("48", "1.5", "errno 5)", "列 2:"), or 0: digits
// glued to a word ("UTF-8", "ver.3") are part of the sentence.
qsizetype FigureAt(const QString& text, qsizetype at) {
  if (at > 0 && text[at - 1] != u' ' && text[at - 1] != u'(') return 0;
  qsizetype end = at;
  while (end < text.size() && IsDigit(text[end])) ++end;
  if (end == at) return 0;
  if (end + 1 < text.size() && text[end] == u'.' && IsDigit(text[end + 1])) {
    ++end;
    while (end < text.size() && IsDigit(text[end])) ++end;
  }
  if (end < text.size() && text[end] != u' ' && text[end] != u')' && text[end] != u':') return 0;
  return end - at;
}

Pattern PatternOf(const QString& sentence) {
  Pattern pattern;
  const auto placeholder = [&pattern](const QString& piece) {
    pattern.pieces << piece;
    return QLatin1Char('%') + QString::number(pattern.pieces.size());
  };
  int depth = 0;
  QString quoted;
  for (qsizetype i = 0; i < sentence.size(); ++i) {
    const QChar ch = sentence[i];
    if (depth > 0) {
      // A quoted name may hold quotes of its own: the outermost pair encloses it.
      if (ch == kCloseQuote && --depth == 0) {
        pattern.text += kOpenQuote + placeholder(quoted) + kCloseQuote;
        quoted.clear();
        continue;
      }
      if (ch == kOpenQuote) ++depth;
      quoted += ch;
    } else if (ch == kOpenQuote) {
      depth = 1;
    } else if (const qsizetype figure = FigureAt(sentence, i); figure > 0) {
      pattern.text += placeholder(sentence.mid(i, figure));
      i += figure - 1;
    } else {
      pattern.text += ch;
    }
  }
  pattern.balanced = depth == 0;
  return pattern;
}

// The translation with each %n replaced by its piece, in one pass: a piece may hold "%1" itself.
QString Filled(const QString& translation, const QStringList& pieces) {
  QString filled;
  for (qsizetype i = 0; i < translation.size(); ++i) {
    qsizetype end = i + 1;
    while (translation[i] == u'%' && end < translation.size() && IsDigit(translation[end])) ++end;
    const int n = end > i + 1 ? translation.mid(i + 1, end - i - 1).toInt() : 0;
    if (n >= 1 && n <= pieces.size()) {
      filled += pieces[n - 1];
      i = end - 1;
    } else {
      filled += translation[i];
    }
  }
  return filled;
}

// The sentences of a message: each ends after "。", "？" or ": " outside quotes.
std::vector<QString> Sentences(const QString& text) {
  std::vector<QString> sentences;
  int depth = 0;
  qsizetype start = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == kOpenQuote) ++depth;
    if (text[i] == kCloseQuote && depth > 0) --depth;
    if (depth > 0) continue;
    const bool colon = text[i] == u':' && i + 1 < text.size() && text[i + 1] == u' ';
    if (colon || text[i] == u'。' || text[i] == u'？') {
      sentences.push_back(text.mid(start, i + 1 - start));
      start = i + (colon ? 2 : 1);
    }
  }
  if (start < text.size()) sentences.push_back(text.mid(start));
  return sentences;
}

// The sentence's translation, or a null string where there is none.
QString TranslatedSentence(const QString& sentence) {
  const std::string whole = sentence.toStdString();
  if (QString found = TranslationOf(whole); !found.isNull()) return found;
  const Pattern pattern = PatternOf(sentence);
  if (!pattern.balanced || pattern.pieces.isEmpty()) return {};
  const QString found = TranslationOf(pattern.text.toStdString());
  return found.isNull() ? found : Filled(found, pattern.pieces);
}

}  // namespace

QString TranslatedMessage(std::string_view text) {
  const QString message = toolkit::Q(text);
  if (QString whole = TranslationOf(text); !whole.isNull()) return whole;
  QStringList said;
  bool translated = false;
  for (const QString& sentence : Sentences(message)) {
    QString found = TranslatedSentence(sentence);
    translated = translated || !found.isNull();
    said << (found.isNull() ? sentence : found);
  }
  return translated ? said.join(QLatin1Char(' ')) : message;
}

}  // namespace varneth::view

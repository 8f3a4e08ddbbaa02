// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/varneth-script/driver.h"

#include <vector>

#include "sheet/form1.h"
#include "tools/varneth-script/verbs.h"

namespace varneth::script {

namespace {

// A line split into its first words; `rest` is what follows the single space after the
// last word taken (the TEXT of a `type` line), empty when the line ends there.
struct Words {
  std::vector<std::string_view> words;
  std::string_view rest;
  bool hasRest = false;
};

Words Split(std::string_view line, std::size_t count) {
  Words w;
  std::size_t pos = 0;
  while (w.words.size() < count && pos <= line.size()) {
    const std::size_t space = line.find(' ', pos);
    if (space == std::string_view::npos) {
      w.words.push_back(line.substr(pos));
      return w;
    }
    w.words.push_back(line.substr(pos, space - pos));
    pos = space + 1;
  }
  w.rest = line.substr(pos);
  w.hasRest = true;
  return w;
}

// What a verb takes after its words: nothing, a TEXT (the rest of the line, spaces and all),
// or a TEXT that may be left out.
enum class Rest { None, Text, OptionalText };

// The language: each verb with the number of words it takes after its name, the rest of the
// line it takes, and the function that runs it. A verb is one row and one function.
struct Verb {
  std::string_view name;
  std::size_t words;
  Rest rest;
  Result (*run)(const Call&);
};

constexpr Verb kVerbs[] = {
    {"caption", 0, Rest::None, Caption},          // caption
    {"size", 0, Rest::None, Size},                // size
    {"cat", 0, Rest::Text, Cat},                  // cat FILE
    {"pickfile", 1, Rest::Text, PickFile},        // pickfile NAME FILE
    {"open", 1, Rest::Text, Open},                // open NAME PATH
    {"show", 2, Rest::None, ShowControl},         // show NAME INDEX
    {"list", 2, Rest::None, List},                // list NAME INDEX
    {"name", 2, Rest::None, AccessibleName},      // name NAME INDEX
    {"click", 2, Rest::None, ClickControl},       // click NAME INDEX
    {"type", 2, Rest::OptionalText, Type},        // type NAME INDEX [TEXT]
    {"pick", 3, Rest::None, PickPosition},        // pick NAME INDEX POSITION
    {"key", 3, Rest::None, PressKey},             // key NAME INDEX KEY
    {"stops", 1, Rest::None, Stops},              // stops COLUMN
    {"whatif", 0, Rest::Text, WhatIfLine},        // whatif LINE
    {"tip", 0, Rest::Text, Tip},                  // tip LINE
    {"copycolumn", 2, Rest::None, CopyColumnOf},  // copycolumn FROM TO
    {"code", 1, Rest::None, Code},                // code C
    {"paste", 1, Rest::Text, Paste},              // paste C CODE
    {"answer", 1, Rest::None, AnswerNext},        // answer yes|no
    {"curve", 6, Rest::None, Curve},              // curve INPUT I OUTPUT J FROM TO
    {"bonuscurve", 5, Rest::None, BonusCurve},    // bonuscurve I OUTPUT J FROM TO
    {"gains", 1, Rest::None, Gains},              // gains C
    {"undo", 0, Rest::None, Undo},                // undo
    {"redo", 0, Rest::None, Redo},                // redo
    {"keepsession", 0, Rest::None, KeepSession},  // keepsession
    {"lastsession", 0, Rest::None, LastSession},  // lastsession
};

// Whether the split line has the verb's shape.
bool Fits(const Verb& verb, const Words& w) {
  if (w.words.size() != verb.words + 1) return false;
  switch (verb.rest) {
    case Rest::None: return !w.hasRest;
    case Rest::Text: return w.hasRest && !w.rest.empty();
    case Rest::OptionalText: return true;
  }
  return false;
}

// The reason for a line that does not have its verb's shape, in the words the language has
// always used: a verb of a control and an index, or of words alone, calls it malformed once
// its first word is there, a verb with one word and a text says what is missing.
std::string Misfit(const Verb& verb, const Words& w) {
  if (verb.words >= 2 || (verb.rest == Rest::None && w.words.size() > 1)) return "malformed line: ";
  if (verb.words == 1 && w.words.size() > 1) return "missing argument: ";
  return "unknown line: ";
}

}  // namespace

std::string Escape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char ch : text) {
    if (ch == '\r') {
      out += "\\r";
    } else if (ch == '\n') {
      out += "\\n";
    } else if (ch == '\\') {
      out += "\\\\";
    } else {
      out += ch;
    }
  }
  return out;
}

std::string Unescape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size()) {
      const char next = text[i + 1];
      if (next == 'r' || next == 'n' || next == '\\') {
        out += next == 'r' ? '\r' : next == 'n' ? '\n' : '\\';
        ++i;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

Driver::Driver(sheet::Form1& form, std::ostream& out) : form_(form), out_(out) {
  form_.window.SetMessageSink(
      [this](std::string_view text) { out_ << "MsgBox=" << Escape(text) << '\n'; });
  // A question shows as any message box does; its answer comes from the line before.
  form_.window.SetQuestionSink([this](std::string_view text) {
    out_ << "MsgBox=" << Escape(text) << '\n';
    return answerYes_;
  });
}

std::optional<ScriptError> ParseLine(std::string_view line, ParsedLine& parsed) {
  const std::string_view name = Split(line, 1).words[0];
  for (const Verb& verb : kVerbs) {
    if (verb.name != name) continue;
    Words w = Split(line, verb.words + 1);
    if (!Fits(verb, w)) return ScriptError{Misfit(verb, w) + std::string(line)};
    w.words.erase(w.words.begin());
    parsed = {verb.name, std::move(w.words), w.rest};
    return std::nullopt;
  }
  return ScriptError{"unknown line: " + std::string(line)};
}

std::optional<ScriptError> Driver::Run(std::string_view line) {
  if (line.empty() || line.front() == '#') return std::nullopt;
  ParsedLine parsed;
  if (auto error = ParseLine(line, parsed)) return error;
  for (const Verb& verb : kVerbs) {
    if (verb.name != parsed.verb) continue;
    Answer answer;
    Result result = verb.run(Call{form_, out_, std::move(parsed.words), parsed.text, answer});
    // An answer holds for the one line after it.
    answerYes_ = answer.yes;
    return result;
  }
  return std::nullopt;
}

}  // namespace varneth::script

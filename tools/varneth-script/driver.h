// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The line language of varneth-script: each line is one user action on a headless Form1
// (click, type, pick, pickfile, open), the answer to the questions of the next one (answer),
// a question about its state (show, list, caption, size, cat), what an action would change
// (whatif, and tip: the window's tooltip of it), or a column command (copycolumn, code,
// paste). The same calls a window's input makes; no display.

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace varneth::sheet {
class Form1;
}

namespace varneth::script {

// A line that cannot be run: the run ends with exit status 2.
struct ScriptError {
  std::string reason;
};

class Driver {
 public:
  // Prints answers and message boxes to out.
  Driver(sheet::Form1& form, std::ostream& out);

  // Runs one line (without its line end); a ScriptError result ends the run.
  std::optional<ScriptError> Run(std::string_view line);

 private:
  sheet::Form1& form_;
  std::ostream& out_;
  bool answerYes_ = false;  // for the line after an `answer yes`
};

// A line taken apart by its verb's row: the verb's name, the words after it and the text
// after them; the reason when it has no verb's shape.
struct ParsedLine {
  std::string_view verb;
  std::vector<std::string_view> words;
  std::string_view text;
};
std::optional<ScriptError> ParseLine(std::string_view line, ParsedLine& parsed);

// The escapes of the language: CR as \r, LF as \n, a backslash as \\.
std::string Escape(std::string_view text);
std::string Unescape(std::string_view text);

}  // namespace varneth::script

#include "tools/varneth-script/driver.h"

#include <charconv>
#include <vector>

#include <QDir>
#include <QFile>

#include "sheet/form1.h"

namespace varneth::script {

namespace {

using toolkit::Control;
using toolkit::Kind;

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

std::optional<int> ParseInt(std::string_view text) {
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

std::string Show(const Control& c) {
  switch (c.GetKind()) {
    case Kind::TextBox: return static_cast<const toolkit::TextBox&>(c).Text();
    case Kind::Label: return static_cast<const toolkit::Label&>(c).Caption();
    case Kind::CommandButton: return static_cast<const toolkit::CommandButton&>(c).Caption();
    case Kind::ComboBox: {
      const auto& box = static_cast<const toolkit::ComboBox&>(c);
      return std::to_string(box.ListIndex()) + ":" + box.Text();
    }
    case Kind::DriveList: {
      const auto& box = static_cast<const toolkit::DriveList&>(c);
      return std::to_string(box.ListIndex()) + ":" + box.Drive();
    }
    case Kind::CheckBox: return std::to_string(static_cast<const toolkit::CheckBox&>(c).Value());
    case Kind::OptionButton:
      return static_cast<const toolkit::OptionButton&>(c).Value() ? "1" : "0";
    case Kind::FileList: return static_cast<const toolkit::FileList&>(c).FileName();
    case Kind::DirList: return static_cast<const toolkit::DirList&>(c).Path();
    case Kind::Frame:
    case Kind::Line: break;
  }
  return {};
}

const std::vector<std::string>* Entries(const Control& c) {
  switch (c.GetKind()) {
    case Kind::ComboBox: return &static_cast<const toolkit::ComboBox&>(c).Items();
    case Kind::DriveList: return &static_cast<const toolkit::DriveList&>(c).Items();
    case Kind::FileList: return &static_cast<const toolkit::FileList&>(c).Items();
    case Kind::DirList: return &static_cast<const toolkit::DirList&>(c).Entries();
    default: return nullptr;
  }
}

// Performs a user click; false when the control is not clickable.
bool Click(Control& c) {
  switch (c.GetKind()) {
    case Kind::CommandButton: static_cast<toolkit::CommandButton&>(c).UserClick(); return true;
    case Kind::Label: static_cast<toolkit::Label&>(c).UserClick(); return true;
    case Kind::CheckBox: static_cast<toolkit::CheckBox&>(c).UserClick(); return true;
    case Kind::OptionButton: static_cast<toolkit::OptionButton&>(c).UserClick(); return true;
    case Kind::DirList: static_cast<toolkit::DirList&>(c).UserClickEntry(); return true;
    default: return false;
  }
}

// Picks list position p; false when p is not a position of the list.
bool Pick(Control& c, int position) {
  if (position < 0) return false;
  if (c.GetKind() == Kind::ComboBox)
    return static_cast<toolkit::ComboBox&>(c).SetListIndex(position);
  if (c.GetKind() == Kind::DriveList)
    return static_cast<toolkit::DriveList&>(c).SetListIndex(position);
  return false;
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
}

std::optional<ScriptError> Driver::Run(std::string_view line) {
  if (line.empty() || line.front() == '#') return std::nullopt;
  const Words head = Split(line, 1);
  const std::string_view verb = head.words[0];

  if (verb == "caption" && !head.hasRest) {
    out_ << "Caption=" << Escape(form_.window.Caption()) << '\n';
    return std::nullopt;
  }
  if (verb == "size" && !head.hasRest) {
    out_ << "Size=" << form_.window.OuterHeight() << ' ' << form_.window.OuterWidth() << '\n';
    return std::nullopt;
  }
  if (verb == "cat" && head.hasRest && !head.rest.empty()) {
    QFile file(QDir(QString::fromStdString(form_.workingFolder))
                   .filePath(QString::fromUtf8(head.rest.data(),
                                               static_cast<qsizetype>(head.rest.size()))));
    if (!file.open(QIODevice::ReadOnly))
      return ScriptError{"cannot read " + std::string(head.rest)};
    const QByteArray bytes = file.readAll();
    out_ << head.rest << '='
         << Escape(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())))
         << '\n';
    return std::nullopt;
  }
  // The verbs that name a control without an index: pickfile NAME FILE, open NAME PATH.
  if ((verb == "pickfile" || verb == "open") && head.hasRest) {
    const Words w = Split(line, 2);
    if (!w.hasRest || w.rest.empty()) return ScriptError{"missing argument: " + std::string(line)};
    Control* c = form_.Controls().Find(std::string(w.words[1]), 0);
    if (c == nullptr) return ScriptError{"no control " + std::string(w.words[1])};
    const std::string argument = Unescape(w.rest);
    if (verb == "pickfile") {
      if (c->GetKind() != Kind::FileList) return ScriptError{"not a file list: " + c->Name()};
      if (!static_cast<toolkit::FileList*>(c)->UserPick(argument)) {
        return ScriptError{"no file " + argument + " in " + c->Name()};
      }
    } else {
      if (c->GetKind() != Kind::DirList) return ScriptError{"not a folder list: " + c->Name()};
      if (!static_cast<toolkit::DirList*>(c)->SetPath(argument)) {
        return ScriptError{"cannot open folder " + argument};
      }
    }
    return std::nullopt;
  }

  const bool typing = verb == "type";
  const bool pick = verb == "pick";
  if (!typing && !pick && verb != "click" && verb != "show" && verb != "list") {
    return ScriptError{"unknown line: " + std::string(line)};
  }
  const Words w = Split(line, pick ? 4 : 3);
  const bool wellFormed = w.words.size() == (pick ? 4u : 3u) && (typing || !w.hasRest);
  if (!wellFormed) return ScriptError{"malformed line: " + std::string(line)};
  const std::optional<int> index = ParseInt(w.words[2]);
  Control* c = index ? form_.Controls().Find(std::string(w.words[1]), *index) : nullptr;
  if (c == nullptr) {
    return ScriptError{"no control " + std::string(w.words[1]) + "(" + std::string(w.words[2]) +
                       ")"};
  }
  const std::string label = c->Name() + "(" + std::to_string(c->Index()) + ")";

  if (verb == "show") {
    if (c->GetKind() == Kind::Frame || c->GetKind() == Kind::Line)
      return ScriptError{"nothing to show: " + label};
    out_ << label << '=' << Escape(Show(*c)) << '\n';
  } else if (verb == "list") {
    const std::vector<std::string>* entries = Entries(*c);
    if (entries == nullptr) return ScriptError{"not a list: " + label};
    for (std::size_t k = 0; k < entries->size(); ++k) {
      out_ << label << '[' << k << "]=" << Escape((*entries)[k]) << '\n';
    }
  } else if (verb == "click") {
    if (!Click(*c)) return ScriptError{"not clickable: " + label};
  } else if (typing) {
    if (c->GetKind() != Kind::TextBox) return ScriptError{"not a text box: " + label};
    static_cast<toolkit::TextBox*>(c)->SetText(w.hasRest ? Unescape(w.rest) : std::string());
  } else {
    const std::optional<int> position = ParseInt(w.words[3]);
    if (!position || !Pick(*c, *position))
      return ScriptError{"cannot pick " + std::string(w.words[3]) + " in " + label};
  }
  return std::nullopt;
}

}  // namespace varneth::script

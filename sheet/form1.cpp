// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheet/form1.h"

#include "data/tables.h"
#include "sheet/handlers.h"

namespace varneth::sheet {

namespace {

// Builds the window from its definition and gives its controls typed names. The constructor first
// has the controls made, then looks them up by window name to fill the pointer members, sizes the
// window for the edition and connects the handlers. Load is a separate second step, which runs
// start-up and then begins the undo history. The pointer members own nothing; they point at
// controls held through the registry.
template <class T>
T* Single(const toolkit::Registry& registry, const char* name) {
  // Null both when no control has this name and when the one found is of another type than T.
  return dynamic_cast<T*>(registry.Find(name, 0));
}

}  // namespace

Form1::Form1(Edition chosen, std::string folder,
             std::shared_ptr<const fileio::FolderNames> workingNames)
    : edition(chosen), workingFolder(std::move(folder)) {
  // Takes the member workingFolder, since folder has been moved from by now. It has to run before
  // BindArrays, which looks the controls up in the parts_ filled here.
  BuildWindow(edition, workingFolder, std::move(workingNames), parts_);
  BindArrays();
  const EditionTraits traits = TraitsOf(edition);
  window.clientWidth = traits.clientWidth;
  window.clientHeight = traits.clientHeight;
  window.SetCaption("Varneth");
  // Index of a pair, height first: the compact edition's 2 takes WindowSize[2] as the height and
  // WindowSize[3] as the width.
  const auto first = static_cast<std::size_t>(traits.layoutRestartIndex);
  window.SetOuterHeight(data::WindowSize[first]);
  window.SetOuterWidth(data::WindowSize[first + 1]);
  // Comes last, so that handlers are connected only once the pointers they use are bound.
  WireEvents(*this);
}

void Form1::Load() {
  StartUp(*this);
  history.Start();
}

void Form1::BindArrays() {
  const toolkit::Registry& r = parts_.controls;
  auto text = [&](const char* name) { return r.Array<toolkit::TextBox>(name); };
  auto combo = [&](const char* name) { return r.Array<toolkit::ComboBox>(name); };
  auto button = [&](const char* name) { return r.Array<toolkit::CommandButton>(name); };
  auto label = [&](const char* name) { return r.Array<toolkit::Label>(name); };
  Text1 = text("Text1"), Text2 = text("Text2"), Text3 = text("Text3"), Text4 = text("Text4");
  Text5 = text("Text5"), Text7 = text("Text7"), Text8 = text("Text8"), Text9 = text("Text9");
  Text10 = text("Text10"), Text11 = text("Text11"), Text14 = text("Text14");
  Text15 = text("Text15"), Text16 = text("Text16"), Text17 = text("Text17");
  Text18 = text("Text18"), Text19 = text("Text19"), Text20 = text("Text20");
  Text21 = text("Text21"), Text22 = text("Text22");
  Combo1 = combo("Combo1"), Combo2 = combo("Combo2"), Combo3 = combo("Combo3");
  Combo4 = combo("Combo4"), Combo5 = combo("Combo5"), Combo6 = combo("Combo6");
  Combo7 = combo("Combo7"), Combo8 = combo("Combo8"), Combo9 = combo("Combo9");
  // Check[0] stays empty so that the index equals the number in the window name: n = 1 binds
  // "Check1".
  for (std::size_t n = 1; n < Check.size(); ++n) {
    Check[n] = r.Array<toolkit::CheckBox>("Check" + std::to_string(n));
  }
  Command1 = button("Command1"), Command2 = button("Command2"), Command3 = button("Command3");
  Command4 = button("Command4"), Command5 = button("Command5");
  CalcC1 = button("CalcC1"), CalcC2 = button("CalcC2"), CalcC3 = button("CalcC3");
  Option1 = r.Array<toolkit::OptionButton>("Option1");
  Option2 = r.Array<toolkit::OptionButton>("Option2");
  Label2 = label("Label2"), Label6 = label("Label6"), Label9 = label("Label9");
  Label22 = label("Label22"), Label23 = label("Label23"), Title = label("Title");
  Text6 = Single<toolkit::TextBox>(r, "Text6");
  File1 = Single<toolkit::FileList>(r, "File1");
  Drive1 = Single<toolkit::DriveList>(r, "Drive1");
  Dir1 = Single<toolkit::DirList>(r, "Dir1");
  File2 = Single<toolkit::FileList>(r, "File2");
  Text12 = Single<toolkit::TextBox>(r, "Text12");
  Text13 = Single<toolkit::TextBox>(r, "Text13");
  CalcText1 = Single<toolkit::TextBox>(r, "CalcText1");
  CalcCheck1 = Single<toolkit::CheckBox>(r, "CalcCheck1");
}

}  // namespace varneth::sheet

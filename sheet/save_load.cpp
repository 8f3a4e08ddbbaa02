// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Save and Load over the window. Save gathers every value first and writes the file in one
// piece through the one atomic writer, so an old file survives any failure, and repairs the
// window only once the file is written; Load reads at most a bound without blocking and
// checks the whole file before the first control changes, so a bad file changes nothing.

#include "sheet/save_load.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>
#include <variant>

#include "charfile/format.h"
#include "charfile/messages.h"
#include "convert/convert.h"
#include "fileio/file_stamp.h"
#include "fileio/read_file.h"
#include "fileio/write_file.h"
#include "sheet/form1.h"
#include "sheet/handlers.h"
#include "toolkit/shown_name.h"

namespace varneth::sheet {

namespace {

using charfile::BadFileMessage;
using charfile::CharacterFile;
using charfile::Field;
using charfile::Format;
using charfile::kCharacterFileBound;
using charfile::KeptLists;
using charfile::kWarningText;
using charfile::kWrittenVersion;
using charfile::Parse;
using charfile::ParseError;
using charfile::Place;
using charfile::Places;
using charfile::ReadFailedMessage;
using charfile::RefusedNameMessage;
using charfile::SaveFailedMessage;
using charfile::UnwritableValueMessage;
using charfile::Value;

toolkit::ComboBox& ListOf(Form1& form, const Place& place) {
  return *(form.*
           kSettingLists[static_cast<std::size_t>(place.slot - kFirstSettingList)])[place.column];
}

// Bytes joined to bytes: a name need not be UTF-8, and a QString would change what is not.
std::string PathInWorkingFolder(const Form1& form, const std::string& name) {
  return form.workingFolder + (form.workingFolder.ends_with('/') ? "" : "/") + name;
}

// A negative stat or extra bonus is repaired before it is written: a stat or the base
// level to "1", an extra bonus to "0", each through its control so that its handling runs as
// after an edit. The repair waits until the file is written, so a failed Save changes
// nothing; the value written is the one the repair will leave.
struct Repair {
  toolkit::TextBox* box = nullptr;
  toolkit::Label* label = nullptr;
};

double Repaired(const Form1& form, const Place& place, double value) {
  if (value >= 0) return value;
  if (place.field == Field::ExtraBonus) return 0;
  // The base level in "Lv可変" is rewritten by its own handling to the level that pays.
  const bool variableLevel =
      place.slot == 0 && form.LevelFixed[static_cast<std::size_t>(place.column)] == 0;
  if (variableLevel) {
    return convert::LeadingNumber(convert::NumberToText(VariableLevel(form, place.column)));
  }
  return 1;
}

// The number Save writes for the place, and the repair it needs.
double ReadPlace(Form1& form, const Place& place, std::vector<Repair>& repairs) {
  const int c = place.column;
  switch (place.field) {
    case Field::VersionMark: return kWrittenVersion;
    case Field::Job: return form.Combo1[c]->ListIndex();
    case Field::JobLevel: return form.Combo2[c]->ListIndex();
    case Field::LevelOrStat: {
      toolkit::TextBox& box = *data::InColumn(form.Text1, data::kLevelAndStats, c, place.slot);
      const double value = convert::LeadingNumber(box.Text());
      if (value < 0) repairs.push_back({.box = &box});
      return Repaired(form, place, value);
    }
    case Field::ExtraBonus: {
      toolkit::Label& label = *data::InColumn(form.Label6, data::kStats, c, place.slot);
      const double value = convert::LeadingNumber(label.Caption());
      if (value < 0) repairs.push_back({.label = &label});
      return Repaired(form, place, value);
    }
    case Field::Check: return form.Check[static_cast<std::size_t>(place.slot)][c]->Value();
    case Field::List: return ListOf(form, place).ListIndex();
    case Field::SpeedPotion: {
      int p = 0;
      while (p < data::kSpeedPotions - 1 &&
             !data::InColumn(form.Option2, data::kSpeedPotions, c, p)->Value())
        ++p;
      return p;
    }
    case Field::Weapon: return convert::LeadingNumber(form.Text11[c]->Text());
    case Field::WeaponPlus: return convert::LeadingNumber(form.Text19[c]->Text());
  }
  return 0;
}

// Sets the value through its control, so that each assignment runs the handling a user's
// choice of the same value would.
void AssignPlace(Form1& form, const Place& place, const Value& value) {
  const int c = place.column;
  switch (place.field) {
    case Field::VersionMark: break;
    case Field::Job: form.Combo1[c]->SetListIndex(value.whole); break;
    case Field::JobLevel: form.Combo2[c]->SetListIndex(value.whole); break;
    case Field::LevelOrStat:
      data::InColumn(form.Text1, data::kLevelAndStats, c, place.slot)
          ->SetText(convert::NumberToText(value.number));
      break;
    case Field::ExtraBonus:
      data::InColumn(form.Label6, data::kStats, c, place.slot)
          ->SetCaption(convert::NumberToText(value.number));
      break;
    case Field::Check:
      form.Check[static_cast<std::size_t>(place.slot)][c]->SetValue(value.whole);
      break;
    case Field::List: ListOf(form, place).SetListIndex(value.whole); break;
    case Field::SpeedPotion:
      data::InColumn(form.Option2, data::kSpeedPotions, c, value.whole)->Select();
      break;
    case Field::Weapon: form.Text11[c]->SetText(value.text); break;
    case Field::WeaponPlus: form.Text19[c]->SetText(value.text); break;
  }
}

// The name less the length of the character file extension (whatever its case).
std::string WithoutExtension(const Form1& form, const std::string& name) {
  return name.substr(0, name.size() - std::min(name.size(), form.CharFileExtension.size()));
}

// Whether the stem is still the one of the file last loaded, as Text6 shows it (whatever the
// case of its extension): a Save then writes back to that file.
bool IsLoadedStem(const Form1& form, const std::string& stem) {
  return !form.loadedCharFile.empty() &&
         toolkit::ShownName(WithoutExtension(form, form.loadedCharFile)) == stem;
}

void Save(Form1& form) {
  const std::string& stem = form.Text6->Text();
  if (stem.empty() || form.Combo1[0]->ListIndex() < 0) {
    form.window.ShowWarning(kWarningText);
    return;
  }
  // Character files live in the working folder, where File1 lists them; a NUL would cut
  // the name short. The file loaded is named as its bytes are shown, "\\xFF" too.
  const bool loaded = IsLoadedStem(form, stem);
  if (!loaded && stem.find_first_of(std::string_view("/\\\0", 3)) != std::string::npos) {
    form.window.ShowWarning(RefusedNameMessage(stem));
    return;
  }
  const std::string name = loaded ? form.loadedCharFile : stem + form.CharFileExtension;
  const std::string path = PathInWorkingFolder(form, name);
  const std::string shown = toolkit::ShownName(name);
  std::vector<double> values;
  std::vector<Repair> repairs;
  for (const Place& place : Places(kWrittenVersion))
    values.push_back(ReadPlace(form, place, repairs));
  // A value typed beyond the double range would be written as a text no Load reads back.
  if (!std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); })) {
    form.window.ShowWarning(UnwritableValueMessage(shown, fileio::StampOf(path).has_value()));
    return;
  }
  const fileio::WriteResult written =
      fileio::WriteWholeFile(path, Format(values), kCharacterFileBound);
  if (written.error == fileio::WriteError::NameRefused) {
    form.window.ShowWarning(RefusedNameMessage(stem));
    return;
  }
  if (written.error != fileio::WriteError::None) {
    form.window.ShowWarning(SaveFailedMessage(shown, written));
    return;
  }
  for (const Repair& repair : repairs) {
    if (repair.box) repair.box->SetText("1");
    if (repair.label) repair.label->SetCaption("0");
  }
  form.window.SetCaption(form.TitleText + " save : " + shown);
}

void Load(Form1& form) {
  const std::string name = form.File1->FileName();
  if (name.empty()) {
    form.window.ShowWarning(kWarningText);
    return;
  }
  const std::string shown = toolkit::ShownName(name);
  const fileio::ReadResult read =
      fileio::ReadWholeFile(PathInWorkingFolder(form, name), kCharacterFileBound);
  if (read.error != fileio::ReadError::None) {
    form.window.ShowWarning(ReadFailedMessage(shown, read.error));
    return;
  }
  std::array<KeptLists, data::kColumns> kept;
  for (int c = 0; c < data::kColumns; ++c) {
    kept[static_cast<std::size_t>(c)] = {static_cast<int>(form.Combo2[c]->Items().size()),
                                         static_cast<int>(form.Combo4[c]->Items().size())};
  }
  const auto parsed = Parse(read.bytes, kept);
  if (const auto* error = std::get_if<ParseError>(&parsed)) {
    form.window.ShowWarning(BadFileMessage(shown, *error));
    return;
  }
  const auto& charFile = std::get<CharacterFile>(parsed);
  form.window.SetCaption(form.TitleText + " open : " + shown);
  // A following Save writes back to the same file.
  form.loadedCharFile = name;
  form.Text6->SetText(toolkit::ShownName(WithoutExtension(form, name)));
  const std::vector<Place>& places = Places(charFile.version);
  for (std::size_t i = 0; i < places.size(); ++i) AssignPlace(form, places[i], charFile.values[i]);
}

}  // namespace

void SaveCharacterFile(Form1& form) {
  Save(form);
  form.File1->Refresh();
}

void LoadCharacterFile(Form1& form) {
  Load(form);
  form.File1->Refresh();
}

void LoadPickedCharacterFile(Form1& form) { Load(form); }

}  // namespace varneth::sheet

// Save and Load over the window. Save gathers every value first and writes the file in one
// piece through a temporary file, so an old file survives any failure; Load reads and
// checks the whole file before the first control changes, so a bad file changes nothing.

#include "sheet/save_load.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>
#include <variant>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QString>

#include "charfile/format.h"
#include "charfile/messages.h"
#include "convert/convert.h"
#include "sheet/form1.h"

namespace varneth::sheet {

namespace {

using namespace charfile;

constexpr std::array kLists{&Form1::Combo3, &Form1::Combo4, &Form1::Combo5,
                            &Form1::Combo6, &Form1::Combo7, &Form1::Combo8};

toolkit::ComboBox& ListOf(Form1& form, const Place& place) {
  return *(form.*kLists[static_cast<std::size_t>(place.slot - 3)])[place.column];
}

QString PathInWorkingFolder(const Form1& form, const std::string& name) {
  return QDir(QString::fromStdString(form.workingFolder)).filePath(QString::fromStdString(name));
}

// The number Save writes for the place. A negative stat or extra bonus is repaired first,
// through its control, so that the stat's point computation runs as after an edit.
double ReadPlace(Form1& form, const Place& place) {
  const int c = place.column;
  switch (place.field) {
    case Field::VersionMark: return 3;
    case Field::Job: return form.Combo1[c]->ListIndex();
    case Field::JobLevel: return form.Combo2[c]->ListIndex();
    case Field::LevelOrStat: {
      toolkit::TextBox& box = *form.Text1[data::kLevelAndStats * c + place.slot];
      if (convert::LeadingNumber(box.Text()) < 0) box.SetText("1");
      return convert::LeadingNumber(box.Text());
    }
    case Field::ExtraBonus: {
      toolkit::Label& label = *form.Label6[data::kStats * c + place.slot];
      if (convert::LeadingNumber(label.Caption()) < 0) label.SetCaption("0");
      return convert::LeadingNumber(label.Caption());
    }
    case Field::Check: return form.Check[static_cast<std::size_t>(place.slot)][c]->Value();
    case Field::List: return ListOf(form, place).ListIndex();
    case Field::SpeedPotion: {
      int p = 0;
      while (p < data::kSpeedPotions - 1 && !form.Option2[data::kSpeedPotions * c + p]->Value())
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
      form.Text1[data::kLevelAndStats * c + place.slot]->SetText(
          convert::NumberToText(value.number));
      break;
    case Field::ExtraBonus:
      form.Label6[data::kStats * c + place.slot]->SetCaption(convert::NumberToText(value.number));
      break;
    case Field::Check:
      form.Check[static_cast<std::size_t>(place.slot)][c]->SetValue(value.whole);
      break;
    case Field::List: ListOf(form, place).SetListIndex(value.whole); break;
    case Field::SpeedPotion: form.Option2[data::kSpeedPotions * c + value.whole]->Select(); break;
    case Field::Weapon: form.Text11[c]->SetText(value.text); break;
    case Field::WeaponPlus: form.Text19[c]->SetText(value.text); break;
  }
}

void Save(Form1& form) {
  const std::string& stem = form.Text6->Text();
  if (stem.empty() || form.Combo1[0]->ListIndex() < 0) {
    form.window.ShowWarning(kWarningText);
    return;
  }
  // Character files live in the working folder, where File1 lists them.
  if (stem.find_first_of("/\\") != std::string::npos) {
    form.window.ShowWarning(RefusedNameMessage(stem));
    return;
  }
  const std::string name = stem + form.CharFileExtension;
  QSaveFile file(PathInWorkingFolder(form, name));
  if (!file.open(QIODevice::WriteOnly)) {
    form.window.ShowWarning(SaveFailedMessage(name));
    return;
  }
  std::vector<double> values;
  for (const Place& place : Places(3)) values.push_back(ReadPlace(form, place));
  // A value typed beyond the double range would be written as a text no Load reads back.
  if (!std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); })) {
    form.window.ShowWarning(UnwritableValueMessage(name));
    return;
  }
  const std::string bytes = Format(values);
  const auto size = static_cast<qint64>(bytes.size());
  // Without a commit the temporary file is removed and the old file stays as it was. The
  // explicit flush matters: a commit does not notice a write that fails in its own flush.
  if (file.write(bytes.data(), size) != size || !file.flush() || !file.commit()) {
    form.window.ShowWarning(SaveFailedMessage(name));
    return;
  }
  form.window.SetCaption(form.TitleText + " save : " + name);
}

std::string WithoutLastFourCharacters(const std::string& name) {
  QString text = QString::fromStdString(name);
  text.chop(4);
  return text.toStdString();
}

std::optional<QByteArray> ReadWholeFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) return std::nullopt;
  return bytes;
}

void Load(Form1& form) {
  const std::string name = form.File1->FileName();
  if (name.empty()) {
    form.window.ShowWarning(kWarningText);
    return;
  }
  const std::optional<QByteArray> bytes = ReadWholeFile(PathInWorkingFolder(form, name));
  if (!bytes) {
    form.window.ShowWarning(UnreadableFileMessage(name));
    return;
  }
  std::array<KeptLists, data::kColumns> kept;
  for (int c = 0; c < data::kColumns; ++c) {
    kept[static_cast<std::size_t>(c)] = {static_cast<int>(form.Combo2[c]->Items().size()),
                                         static_cast<int>(form.Combo4[c]->Items().size())};
  }
  const auto parsed =
      Parse(std::string_view(bytes->constData(), static_cast<std::size_t>(bytes->size())), kept);
  if (const auto* error = std::get_if<ParseError>(&parsed)) {
    form.window.ShowWarning(BadFileMessage(name, *error));
    return;
  }
  const auto& charFile = std::get<CharacterFile>(parsed);
  form.window.SetCaption(form.TitleText + " open : " + name);
  // A following Save writes back to the same file.
  form.Text6->SetText(WithoutLastFourCharacters(name));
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

}  // namespace varneth::sheet

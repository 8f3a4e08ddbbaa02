// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The file lists draw exactly as Qt's own item list draws the same names, though they lay out
// only the rows on screen: the row heights (a name in another face may be taller), the widest
// name (a horizontal scroll bar and its range), kerning, names that share their starts,
// trailing spaces, marks and names shown decoded.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QTemporaryDir>
#include <QWidget>

#include "toolkit/file_lists.h"
#include "toolkit/q_string.h"
#include "toolkit/shown_name.h"
#include "view/controls/control_widgets.h"

namespace varneth::view {
namespace VARNETH_UNITY_ID {

struct Case {
  const char* what;
  std::vector<std::string> names;  // as the folder gives the bytes
  int selected;
};

TEST(EntryListLook, DrawsAsQtsItemListDrawsTheSameNames) {
  const std::vector<Case> cases = {
      {"short names", {"a.ary", "b.ary", "c.ary"}, 1},
      {"a name wider than the list",
       {"a.ary", "a name far wider than the list can show at once, with a scroll bar.ary"},
       0},
      {"pairs a face kerns", {"AVATAR To Wa.ary", "LTA VAW.ary", "ffi fl.ary"}, -1},
      {"names sharing their starts, one with a control character",
       {"AVA.ary", "AVAT\x01.ary", "AVATAR To.ary", "AVAV.ary", "AV\xC3\xA9.ary"},
       2},
      {"trailing spaces, widest by them", {"wide name            ", "wider name xx"}, 1},
      {"Japanese and half-width kana", {"テスト.ary", "ﾃｽﾄ 全角　空白.ary", "表示.txt"}, 2},
      {"another face, another height", {"a.ary", "한국어 이름.txt", "emoji 😀.txt", "z.ary"}, 3},
      {"marks shaped with their letter", {"cafe\xCC\x81.txt", "e\xCC\x88\xCC\x81.txt"}, 0},
      {"not UTF-8", {"\x95\x5C.ary", "bad\xFF.ary"}, 0},
  };
  // The window's face, and one that kerns its pairs.
  const std::vector<std::optional<toolkit::Font>> faces = {std::nullopt,
                                                           toolkit::Font{"DejaVu Sans", 9}};
  for (const auto& face : faces) {
    for (const Case& c : cases) {
      QTemporaryDir dir;
      ASSERT_TRUE(dir.isValid());
      const std::string folder = dir.path().toStdString();
      for (const std::string& name : c.names) {
        QFile file(QString::fromLocal8Bit(QByteArray::fromStdString(folder + "/" + name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << c.what;
      }
      toolkit::FileList list("File2", 0);
      list.rect = {0, 0, 1200, 1200};
      list.font = face;  // narrower than most names: the widest decides the scroll bar
      list.SetFolder(folder);
      ASSERT_EQ(list.Items().size(), c.names.size()) << c.what;
      if (c.selected >= 0) list.UserPick(list.Items()[static_cast<std::size_t>(c.selected)]);

      QWidget window;
      QWidget* shown = MakeFileList(list, &window);
      window.show();
      const auto looksAsQtsList = [&] {
        QListWidget reference(&window);
        Place(reference, list);
        for (const std::string_view item : list.Items()) {
          reference.addItem(toolkit::Q(toolkit::ShownName(item)));
        }
        reference.setCurrentRow(list.ListIndex());
        reference.show();
        return shown->grab().toImage() == reference.grab().toImage();
      };
      const std::string where = std::string(c.what) + (face ? " in " + face->face : "");
      EXPECT_TRUE(looksAsQtsList()) << where;
      // A name that sorts last and is wider than all: the list extends what it shows.
      QFile(QString::fromStdString(folder + "/~ the widest name of all, listed last.txt"))
          .open(QIODevice::WriteOnly);
      list.Refresh();
      EXPECT_TRUE(looksAsQtsList()) << where << ", extended";
    }
  }
}

}  // namespace VARNETH_UNITY_ID
}  // namespace varneth::view

// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The keys a new player can find: one table that the window's help ("キー操作" in the column
// menu, and F1 where the focused control has no what-if) shows, and that the README and the
// manual page list word for word (a test holds them to it, and the keys to the window's
// bindings).

#include <string_view>

class QWidget;

namespace varneth::view {

struct KeyHelpRow {
  std::string_view keys;  // as the help shows them
  std::string_view does;
  // The window's shortcuts among them, in QKeySequence's portable text, ", " between; empty
  // where an event handler of a control takes the keys.
  std::string_view shortcuts;
  // The keys the calculator takes among them, as sheet::CalcKeyPress names them.
  std::string_view calculatorKeys;
};

inline constexpr KeyHelpRow kKeyHelp[] = {
    {"右クリック、Shift+F10、メニューキー", "列のメニューを開く", "", ""},
    {"F1", "クリックや一覧の項目で何が変わるかを表示する (ほかの欄ではこのキー操作の一覧)", "F1",
     ""},
    {"Shift+F1", "最後の操作で変わったことを表示して読み上げる", "Shift+F1", ""},
    {"Ctrl+Z", "元に戻す", "", ""},
    {"Ctrl+Shift+Z、Ctrl+Y", "やり直す", "", ""},
    {"Ctrl+Shift+1、2、3", "この列を列 1、2、3 へコピー",
     "Ctrl+Shift+1, Ctrl+Shift+2, Ctrl+Shift+3", ""},
    {"Ctrl+Shift+C", "この列の共有コードをコピー", "Ctrl+Shift+C", ""},
    {"Ctrl+Shift+V", "共有コードをこの列に貼り付け", "Ctrl+Shift+V", ""},
    {"Ctrl+Shift+B", "この列を比較の基準にする", "Ctrl+Shift+B", ""},
    {"Ctrl+Shift+K", "比較表示のオン、オフ", "Ctrl+Shift+K", ""},
    {"Ctrl+Shift+G", "グラフを開く (3 列の値を入力ごとに描く)", "Ctrl+Shift+G", ""},
    {"Ctrl+Shift+N", "この列の次のポイントの効果を開く", "Ctrl+Shift+N", ""},
    {"0〜9 . + - * / % ^ = Enter", "電卓のそのキーを押す", "",
     "0 1 2 3 4 5 6 7 8 9 . + - * / % ^ = Enter"},
    {"Esc、Delete", "電卓の CA、C を押す", "", "Escape Delete"},
};

inline constexpr std::string_view kKeyHelpTitle = "キー操作";

// Shows the help over the window, not modal; one at a time.
void ShowKeyHelp(QWidget& window);

}  // namespace varneth::view

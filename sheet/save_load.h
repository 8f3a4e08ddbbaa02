// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Save and Load of the character file: the Clicks of Command3(0) and Command3(1).

namespace varneth::sheet {

class Form1;

void SaveCharacterFile(Form1& form);
void LoadCharacterFile(Form1& form);
// The Load of a file just listed and picked in File1 (a file opened from outside): the list,
// read a moment ago for it, is not read again.
void LoadPickedCharacterFile(Form1& form);

}  // namespace varneth::sheet

#pragma once
// Save and Load of the character file: the Clicks of Command3(0) and Command3(1).

namespace varneth::sheet {

class Form1;

void SaveCharacterFile(Form1& form);
void LoadCharacterFile(Form1& form);

}  // namespace varneth::sheet

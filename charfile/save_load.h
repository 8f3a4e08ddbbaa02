#pragma once
// Save and Load of the character file: the Clicks of Command3(0) and Command3(1).

namespace varneth::sheet {
class Form1;
}

namespace varneth::charfile {

void SaveCharacterFile(sheet::Form1& form);
void LoadCharacterFile(sheet::Form1& form);

}  // namespace varneth::charfile

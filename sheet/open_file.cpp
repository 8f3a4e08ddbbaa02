#include "sheet/open_file.h"

#include <QDir>
#include <QFileInfo>
#include <QString>

#include "charfile/messages.h"
#include "sheet/form1.h"
#include "sheet/save_load.h"

namespace varneth::sheet {

void OpenCharacterFile(Form1& form, const std::string& path) {
  const QFileInfo file(QString::fromStdString(path));
  if (!file.isFile()) {
    const auto why =
        file.exists() ? fileio::ReadError::NotRegularFile : fileio::ReadError::NotFound;
    form.window.ShowWarning(charfile::ReadFailedMessage(path, why));
    return;
  }
  // File1's pattern decides what a character file is called, as it does in the window.
  if (!QDir::match(QString::fromStdString(form.File1->Pattern()), file.fileName())) {
    form.window.ShowWarning(charfile::NotACharacterFileMessage(path));
    return;
  }
  const std::string folder = file.absolutePath().toStdString();
  if (folder != form.workingFolder) {
    form.workingFolder = folder;
    // The file last loaded lies in the folder left behind.
    form.loadedCharFile.clear();
  }
  form.File1->SetFolder(folder);
  // File1 leaves hidden files out, and a file may go between the look and the listing.
  if (!form.File1->UserPick(file.fileName().toStdString())) {
    form.window.ShowWarning(charfile::ReadFailedMessage(path, fileio::ReadError::NotFound));
    return;
  }
  LoadCharacterFile(form);
}

}  // namespace varneth::sheet

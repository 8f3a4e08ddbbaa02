// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheet/last_session.h"

#include <optional>
#include <sstream>
#include <vector>

#include "charfile/share_code.h"
#include "data/column_layout.h"
#include "fileio/messages.h"
#include "fileio/read_file.h"
#include "fileio/state_folder.h"
#include "fileio/write_file.h"
#include "sheet/form1.h"
#include "sheet/share_code.h"
#include "sheet/step_names.h"

namespace varneth::sheet {

namespace {

// Three codes of the longest texts a code holds stay far below it.
constexpr std::size_t kLastSessionBound = 1024 * 1024;
constexpr const char* kFileName = "last-session";
constexpr const char* kShownName = "前回の終了時の記録";

// getline drops each newline, and the one that ends the last code starts no further line:
// "a\nb\nc\n" gives three lines, and empty bytes give none.
std::vector<std::string> Lines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::istringstream in(bytes);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace

std::string LastSessionPath() {
  const std::string folder = fileio::MadeStateFolder();
  // An empty folder is passed on as it is; joined with the name it would become "/last-session", a
  // path at the root.
  return folder.empty() ? folder : folder + "/" + kFileName;
}

bool KeepLastSession(const Form1& form, const std::string& path) {
  std::string bytes;
  for (int c = 0; c < data::kColumns; ++c) {
    // All codes are gathered before the file is touched, so a column without a code ends this with
    // nothing written.
    const std::optional<std::string> code = charfile::EncodeBuild(ReadBuild(form, c));
    if (!code) return false;
    (bytes += *code) += '\n';
  }
  return !path.empty() &&
         fileio::WriteWholeFile(path, bytes, kLastSessionBound).error == fileio::WriteError::None;
}

bool RestoreLastSession(Form1& form, const std::string& path) {
  const fileio::ReadResult read = fileio::ReadWholeFile(path, kLastSessionBound);
  // The empty path is tested ahead of the other errors, so it is told as a missing record whatever
  // the read gave for it.
  if (path.empty() || read.error == fileio::ReadError::NotFound) {
    form.window.ShowWarning(std::string(kShownName) + "がありません。何も変えていません。");
    return false;
  }
  if (read.error != fileio::ReadError::None) {
    form.window.ShowWarning(fileio::ReadFailureMessage(std::string("「") + kShownName + "」",
                                                       read.error, kLastSessionBound));
    return false;
  }
  const std::vector<std::string> codes = Lines(read.bytes);
  for (int c = 0; c < data::kColumns; ++c) {
    const auto at = static_cast<std::size_t>(c);
    // A file cut short has fewer lines than columns: with two codes, c = 2 takes the default
    // error's message instead of reading past the end. Lines beyond the last column are ignored.
    const std::optional<std::string> refusal =
        at < codes.size() ? CodeRefusal(form, c, codes[at]) : charfile::CodeErrorMessage({});
    if (refusal) {
      form.window.ShowWarning(std::string(kShownName) + "の列 " + std::to_string(c + 1) + ": " +
                              *refusal);
      return false;
    }
  }
  // Pasting waits until each column has passed, so a refusal in the third leaves the first two
  // unchanged; the check above also keeps this index in range.
  for (int c = 0; c < data::kColumns; ++c) PasteCode(form, c, codes[static_cast<std::size_t>(c)]);
  form.history.Record(kLastSessionStepName);
  return true;
}

}  // namespace varneth::sheet

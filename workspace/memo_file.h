#pragma once
// The memo file: what "保存" writes and "開く" reads. Saving writes one record, the memo text
// between two double quotes and a line end, in the system's encoding, atomically; reading
// takes any text file, joins its lines with CR LF and drops one outer pair of quotes, so a
// saved memo comes back exactly. Failures are values; a failed read or write changes nothing.

#include <string>
#include <string_view>

namespace varneth::workspace {

enum class MemoFileError {
  None,
  NotFound,    // no file at the path
  Unreadable,  // a folder, or a file that may not or cannot be read
  NotText,     // NUL bytes, or neither UTF-8 nor Shift_JIS
  Unwritable,  // the record could not be written and put in place
};

struct MemoRead {
  MemoFileError error = MemoFileError::None;
  std::string text;  // UTF-8 with CR LF line breaks; empty on an error
};

// Replaces the file at path by '"' + text + '"' + CR LF through a temporary file in the same
// folder; on any failure the old file is left as it was.
MemoFileError WriteMemoRecord(const std::string& path, std::string_view text);

// Lines end at CR LF, LF or CR; they are joined with CR LF and no break follows the last.
// UTF-8 first (a byte order mark is dropped), Shift_JIS for files written by older Japanese
// systems.
MemoRead ReadMemo(const std::string& path);

}  // namespace varneth::workspace

// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The memo file: what "保存" writes and "開く" reads. Saving writes one record, the memo text
// between two double quotes and a line end, through the one atomic writer, in the form of
// the file the memo was opened from (its encoding and its line ends), so that the program
// that wrote it can still read it. Reading takes any text file up to a bound, joins its
// lines with CR LF and drops one outer pair of quotes, so a saved memo comes back exactly.
// Failures are values; a failed read or write changes nothing.

#include <cstddef>
#include <string>
#include <string_view>

#include "fileio/read_file.h"
#include "fileio/write_file.h"

namespace varneth::workspace {

// Far above any notes a person keeps (a novel is a few MiB), and still a size the window
// holds without strain; a larger file is refused before it is read.
inline constexpr std::size_t kMemoFileBound = 64 * 1024 * 1024;

enum class MemoEncoding {
  Utf8,
  Utf8WithMark,  // UTF-8 behind a byte order mark
  ShiftJis,      // as the older Japanese Windows systems wrote it
  Utf16Le,       // UTF-16 behind its byte order mark, low byte first (Windows' "Unicode")
  Utf16Be,       // UTF-16 behind its byte order mark, high byte first
};

enum class LineEnd { CrLf, Lf, Cr };

// How a memo file is written; a new memo is UTF-8 with CR LF.
struct MemoForm {
  MemoEncoding encoding = MemoEncoding::Utf8;
  LineEnd lineEnd = LineEnd::CrLf;
  bool operator==(const MemoForm&) const = default;
};

struct MemoRead {
  fileio::ReadError error = fileio::ReadError::None;
  bool notText = false;  // read, but NUL characters, or UTF-16 that is cut or broken
  // Neither UTF-8 nor Shift_JIS: the offset of the first byte that begins no UTF-8 character.
  std::size_t brokenAt = std::string::npos;
  std::string text{};  // UTF-8 with CR LF line breaks; empty on an error
  MemoForm form{};     // the file's encoding and its first line end (CR LF if none)
  bool Read() const {
    return error == fileio::ReadError::None && !notText && brokenAt == std::string::npos;
  }
};

struct MemoWrite {
  std::string unencodable{};  // the first character the form's encoding cannot hold: not written
  fileio::WriteResult written{};
  bool Saved() const { return unencodable.empty() && written.error == fileio::WriteError::None; }
};

// Replaces the file at path by '"' + text + '"' + a line end, every CR LF of the text and the
// last line end in the form's line end, encoded in the form's encoding; on any failure the
// old file is left as it was.
MemoWrite WriteMemoRecord(const std::string& path, std::string_view text, MemoForm form);

// Lines end at CR LF, LF or CR; they are joined with CR LF and no break follows the last.
// UTF-16 behind a byte order mark; otherwise UTF-8 first (a byte order mark is dropped),
// Shift_JIS for files written by older Japanese systems. At most kMemoFileBound bytes; never
// blocks on a FIFO or a device.
MemoRead ReadMemo(const std::string& path);

}  // namespace varneth::workspace

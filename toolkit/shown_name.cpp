// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/shown_name.h"

#include <QByteArray>
#include <QString>
#include <QStringDecoder>

#include "fileio/utf8.h"

namespace varneth::toolkit {

// Tries three readings in order, UTF-8, Shift_JIS and byte-by-byte escaping, and returns the first
// that fits, as UTF-8 text.
std::string ShownName(std::string_view bytes) {
  if (fileio::FirstBrokenUtf8(bytes) == std::string_view::npos) return std::string(bytes);
  QStringDecoder shiftJis("Shift_JIS", QStringConverter::Flag::Stateless);
  const QString decoded =
      shiftJis.decode(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
  if (!shiftJis.hasError()) return decoded.toStdString();
  constexpr char kHex[] = "0123456789ABCDEF";
  std::string shown;
  for (std::size_t at = 0; at < bytes.size();) {
    const std::size_t length = fileio::Utf8Length(bytes, at);
    if (length > 0) {
      shown.append(bytes, at, length);
      at += length;
      continue;
    }
    // Length 0 means no character begins here; stepping one byte lets a valid character right
    // after it still be found. Unsigned keeps the shift from giving a negative index: 0x8A picks
    // kHex[8] and kHex[10], shown as \x8A.
    const auto byte = static_cast<unsigned char>(bytes[at++]);
    shown += "\\x";
    shown += kHex[byte >> 4];
    shown += kHex[byte & 0xF];
  }
  return shown;
}

}  // namespace varneth::toolkit

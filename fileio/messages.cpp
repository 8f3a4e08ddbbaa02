// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fileio/messages.h"

#include "convert/convert.h"
#include "fileio/failure_reason.h"

namespace varneth::fileio {

// The larger unit is tried first because a whole number of MiB is also a whole number of KiB:
// 65536 fails the MiB test and gives "64 KiB", while 1536 fits neither and stays in bytes. Zero
// passes the first test and gives "0 MiB".
std::string SizeText(std::size_t bytes) {
  constexpr std::size_t kKiB = 1024;
  // NOLINTBEGIN(bugprone-integer-division): each division is exact, the remainder checked zero
  if (bytes % (kKiB * kKiB) == 0)
    return convert::NumberToText(static_cast<double>(bytes / (kKiB * kKiB))) + " MiB";
  if (bytes % kKiB == 0) return convert::NumberToText(static_cast<double>(bytes / kKiB)) + " KiB";
  // NOLINTEND(bugprone-integer-division)
  return convert::NumberToText(static_cast<double>(bytes)) + " バイト";
}

// `bound` shows up only in the TooLarge text, so it must be the limit the failed read was given.
std::string ReadFailureMessage(std::string_view file, ReadError error, std::size_t bound) {
  const std::string name(file);
  switch (error) {
    case ReadError::None: break;
    case ReadError::NotFound: return name + "が見つかりません。";
    case ReadError::NotRegularFile: return name + "は通常のファイルではありません。";
    case ReadError::TooLarge: return name + "は大きすぎます (" + SizeText(bound) + " まで)。";
    case ReadError::Unreadable: return name + "を読めません。";
  }
  // Reached for None; the switch has no default, so compilers can warn when a new ReadError lacks
  // a text.
  return {};
}

std::string WriteFailureMessage(std::string_view file, const WriteResult& result) {
  const std::string name(file);
  const std::string why = FailureReason(result.cause);
  // Empty without an old file, so the cases below can append it unconditionally.
  const std::string kept = result.hadOldFile ? "元のファイルはそのままです。" : "";
  switch (result.error) {
    case WriteError::None: break;
    case WriteError::NotRegularFile: return name + "は通常のファイルではないため保存できません。";
    case WriteError::ReadOnly: return name + "は読み取り専用のため保存できません。" + kept;
    case WriteError::NameRefused: return name + "はファイル名に使えません。" + why;
    case WriteError::Failed: return name + "に保存できませんでした。" + why + kept;
    case WriteError::NoJournal:
      return name + "に保存できませんでした。その場で書き換える前に新しい内容を控えておく" +
             "ジャーナルを書けません。" + why + kept;
    // `kept` is left out because the old content is no longer intact. The promise of a rewrite
    // relies on the journal still being there for FinishInterruptedSaves at the next start.
    case WriteError::NotRestored:
      return name + "に保存できず、元の内容にも戻せませんでした。" + why +
             "次に起動したときに新しい内容で書き直します。";
  }
  return {};
}

}  // namespace varneth::fileio

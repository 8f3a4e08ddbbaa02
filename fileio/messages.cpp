/*
 * Failure codes become Japanese sentences by adding a fixed ending to the caller's name for the
 * file; a code that no case returns for ends in the empty text.
 */
#include "fileio/messages.h"

#include "convert/convert.h"

namespace varneth::fileio {

std::string SizeText(std::size_t bytes) {
  constexpr std::size_t kKiB = 1024;
  // The largest unit that divides the count exactly is taken, so nothing is rounded: 65536 is
  // shown in KiB, 1536 in bytes.
  if (bytes % (kKiB * kKiB) == 0) return convert::NumberToText(static_cast<double>(bytes / (kKiB * kKiB))) + " MiB";
  if (bytes % kKiB == 0) return convert::NumberToText(static_cast<double>(bytes / kKiB)) + " KiB";
  return convert::NumberToText(static_cast<double>(bytes)) + " バイト";
}

std::string ReadFailureMessage(std::string_view file, ReadError error, std::size_t bound) {
  const std::string name(file);
  switch (error) {
    case ReadError::None: break;
    case ReadError::NotFound: return name + "が見つかりません。";
    case ReadError::NotRegularFile: return name + "は通常のファイルではありません。";
    // The bound must be the one the read was given, or the user sees a wrong limit.
    case ReadError::TooLarge: return name + "は大きすぎます (" + SizeText(bound) + " まで)。";
    case ReadError::Unreadable: return name + "を読めません。";
  }
  return {};
}

std::string WriteFailureMessage(std::string_view file, const WriteResult& result) {
  const std::string name(file);
  switch (result.error) {
    case WriteError::None: break;
    case WriteError::NotRegularFile: return name + "は通常のファイルではないため保存できません。";
    case WriteError::NameRefused: return name + "はファイル名に使えません。";
    case WriteError::Failed:
      return name + "に保存できませんでした。" +
             (result.hadOldFile ? "元のファイルはそのままです。" : "");
    // Only an in-place write gives this, so hadOldFile needs no test.
    case WriteError::NotRestored: return name + "に保存できず、元の内容にも戻せませんでした。";
  }
  return {};
}

}  // namespace varneth::fileio

// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fileio/failure_reason.h"

#include <cerrno>

#include "convert/convert.h"

namespace varneth::fileio {

std::string FailureReason(int cause) {
  switch (cause) {
    case 0: return {};
    case EROFS: return "読み取り専用のディスクです。";
    case EACCES: return "書き込む権限がありません。";
    case EPERM: return "変更が許可されていないファイルかフォルダーです。";
    case ENOSPC: return "ディスクに空きがありません。";
    case EDQUOT: return "ディスクの使用量が上限 (クォータ) に達しています。";
    case EFBIG: return "ファイルが大きすぎます。";
    case ENAMETOOLONG: return "名前が長すぎます。";
    case EILSEQ: return "このディスクでは名前に使えない文字があります。";
    case ELOOP: return "リンクが循環しています。";
    case ENOENT: return "ファイルかフォルダーが見つかりません。";
    case ENOTDIR: return "パスの途中にフォルダーでないものがあります。";
    case EIO: return "ディスクの読み書きでエラーが起きました。";
    default: return "システムのエラーです (errno " + convert::NumberToText(cause) + ")。";
  }
}

}  // namespace varneth::fileio

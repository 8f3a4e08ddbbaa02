// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Why the system refused a file, as the player reads it: one sentence for an errno.

#include <string>

namespace varneth::fileio {

// "ディスクに空きがありません。" for ENOSPC; empty for 0 (nothing the system said).
std::string FailureReason(int cause);

}  // namespace varneth::fileio

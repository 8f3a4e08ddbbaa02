// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A file list's names as strings, to compare with a table's expected names.

#include <string>
#include <vector>

#include "fileio/name_list.h"

namespace varneth {

inline std::vector<std::string> Listed(const fileio::NameList& names) {
  return {names.begin(), names.end()};
}

}  // namespace varneth

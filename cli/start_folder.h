// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The folder a planner works in when it is started without a file. Started from a terminal,
// it is the folder the user is in. Started from the desktop menu, whose programs start in the
// home folder, the bare home folder would put character files and memos among everything
// else the user keeps there: the program goes back to the folder it worked in last, or, the
// first time, to "Varneth" in the user's documents folder, made then.

#include <string>

namespace varneth::cli {

struct StartPlaces {
  std::string current;     // the process's working folder
  std::string home;        // the user's home folder
  std::string remembered;  // the folder of the last session; empty when none
  std::string documents;   // the user's documents folder (XDG DOCUMENTS)
};

inline constexpr const char* kDocumentsSubfolder = "Varneth";

// The folder to work in; `current` when no other can be used (a remembered folder that is
// gone, a documents folder that cannot be made).
std::string StartFolder(const StartPlaces& places);

}  // namespace varneth::cli

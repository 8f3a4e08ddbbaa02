// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Which process wrote a file the writer keeps for itself (a temporary file, a journal): its
// name ends in "<pid>-<n>", so that the next start or save can tell one whose writer is gone
// from one that a running planner is still writing.

#include <optional>
#include <string>
#include <string_view>

namespace varneth::fileio {

// "<this process's id>-<n>".
std::string WriterTag(unsigned n);
// The process id of a tag "<pid>-<n>", or nullopt for any other text.
std::optional<int> WriterOfTag(std::string_view tag);
// Whether a process with this id is still running (another user's counts too).
bool IsRunning(int pid);

}  // namespace varneth::fileio

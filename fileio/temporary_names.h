// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The writer's temporary files where a file system cannot keep them unnamed, and for the
// instant between linking an unnamed one and renaming it over its target. Each is named
// after its target and its writer, ".char.ary.varneth-<pid>-<n>" (".varneth-<pid>-<n>" where
// that would be too long a name), so a person sees what it belongs to; being hidden, neither
// file list shows it. One whose writer is gone (killed in the middle of a save) is removed
// at the next start and at the next save into its folder (while another process has taken
// its writer's id, it stays until that one ends too).

#include <string>
#include <string_view>
#include <vector>

namespace varneth::fileio {

// The name (without a folder) of the n-th temporary file for the target named `targetName`.
std::string TemporaryNameFor(std::string_view targetName, unsigned n);
// Whether `name` is such a temporary name of a writer that is no longer running.
bool IsStrayTemporary(std::string_view name);
// Removes every regular file in the folder whose name is a stray temporary name.
void RemoveStrayTemporaries(const std::string& folder);
// The same among the hidden names of a read of the folder just made.
void RemoveStrayTemporaries(const std::string& folder, const std::vector<std::string>& hidden);

}  // namespace varneth::fileio

// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A folder's entries in big batches of getdents64; a large indexed ext4 folder in ranges of
// its hash order side by side. One pass is the kernel's walk of the folder's whole index in
// one thread (about 30 ms for 100 000 entries, 80 ms for 300 000); ext4 places an entry by the
// hash of its name, and a reader may start at any hash, so ranges of them can be read at once.

#include <dirent.h>

#include <cstddef>
#include <functional>
#include <vector>

namespace varneth::fileio {

using EntryVisitor = std::function<void(std::size_t range, const dirent64& entry)>;

// Gives every entry of the folder open as `folder` to `visit`: in `ranges` ranges, each from a
// thread of its own, where the folder is an indexed ext4 folder of at least `smallest` bytes;
// otherwise (or with one range) in one pass from this thread, as range 0. Gives, for each range,
// whether its entries count: a range whose first entry turns out to lie beyond it gave only that
// entry, which the range it lies in gives too. Empty, and nothing of it to keep, where a range
// could not be read: the folder is then read in one pass.
std::vector<bool> ReadEntries(int folder, std::size_t ranges, std::size_t smallest,
                              const EntryVisitor& visit);

}  // namespace varneth::fileio

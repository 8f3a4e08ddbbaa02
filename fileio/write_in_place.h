#pragma once
// The writer's fallback: the new bytes written into an existing regular file itself, with
// its old bytes kept in memory and put back (with the old length) when anything fails.

#include <cstddef>
#include <string>
#include <string_view>

#include "fileio/write_file.h"

namespace varneth::fileio {

// `path` has no links left to follow.
WriteError WriteInPlace(const std::string& path, std::string_view bytes, std::size_t keepBound);

}  // namespace varneth::fileio

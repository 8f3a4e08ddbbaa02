// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A picture or a table the player exports (the chart as PNG or CSV), written whole by the one
// writer of every file.

#include <optional>
#include <string>
#include <string_view>

namespace varneth::sheet {

// The message to show when the file was not written.
std::optional<std::string> WriteExport(const std::string& path, std::string_view bytes);

}  // namespace varneth::sheet

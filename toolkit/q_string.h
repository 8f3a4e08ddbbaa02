// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The one way a UTF-8 text of the model becomes a QString (for the file system and the view).

#include <string_view>

#include <QString>

namespace varneth::toolkit {

inline QString Q(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace varneth::toolkit

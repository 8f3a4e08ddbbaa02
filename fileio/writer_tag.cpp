// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fileio/writer_tag.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "convert/convert.h"

namespace varneth::fileio {
namespace {

// Writes the "<pid>-<n>" tag, reads the process id back out of it, and asks the system whether
// that process exists.
bool AllDigits(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::string WriterTag(unsigned n) {
  return convert::NumberToText(::getpid()) + "-" + convert::NumberToText(n);
}

std::optional<int> WriterOfTag(std::string_view tag) {
  const std::size_t dash = tag.find('-');
  // The split is at the first dash, so "12-3-4" fails on its second part, "3-4".
  if (dash == std::string_view::npos || !AllDigits(tag.substr(0, dash)) ||
      !AllDigits(tag.substr(dash + 1))) {
    return std::nullopt;
  }
  const std::optional<std::int32_t> pid = convert::StrictInt32(tag.substr(0, dash));
  // To kill, 0 means the caller's process group, not one process.
  if (!pid || *pid <= 0) return std::nullopt;
  return *pid;
}

// Signal 0 delivers nothing and only checks; EPERM still proves the process exists.
bool IsRunning(int pid) { return ::kill(pid, 0) == 0 || errno == EPERM; }

}  // namespace varneth::fileio

// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fileio/name_list.h"

#include <algorithm>

namespace varneth::fileio {

NameList::NameList(std::shared_ptr<const FolderNames> read, std::string_view pattern)
    : read_(std::move(read)), all_(true) {
  if (pattern == "*") return;
  const std::vector<NameSpan>& spans = Spans();
  // Positions are kept only from the first name that does not match: a pattern that all
  // files match ("*", or "*.ary" in a folder of character files) costs nothing per name.
  for (std::size_t i = 0; i < spans.size(); ++i) {
    const std::string_view name(read_->block.data() + spans[i].offset, spans[i].length);
    const bool matches = MatchesPattern(name, pattern);
    if (all_ && matches) continue;
    if (all_) {
      all_ = false;
      picked_.resize(i);
      for (std::uint32_t k = 0; k < i; ++k) picked_[k] = k;
    }
    if (matches) picked_.push_back(static_cast<std::uint32_t>(i));
  }
}

const std::vector<NameSpan>& NameList::Spans() const {
  static const std::vector<NameSpan> none;
  return read_ != nullptr ? read_->files : none;
}

std::string_view NameList::operator[](std::size_t position) const {
  const NameSpan& span = Spans()[all_ ? position : picked_[position]];
  return {read_->block.data() + span.offset, span.length};
}

std::optional<std::size_t> NameList::Find(std::string_view name) const {
  // The names are in ascending byte order, as string_view compares them.
  std::size_t low = 0;
  std::size_t high = size();
  while (low < high) {
    const std::size_t middle = low + (high - low) / 2;
    if ((*this)[middle] < name) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  if (low < size() && (*this)[low] == name) return low;
  return std::nullopt;
}

std::size_t SameInFront(const NameList& a, const NameList& b) {
  const std::size_t both = std::min(a.size(), b.size());
  std::size_t same = 0;
  while (same < both && a[same] == b[same]) ++same;
  return same;
}

bool operator==(const NameList& a, const NameList& b) {
  return a.size() == b.size() && SameInFront(a, b) == a.size();
}

}  // namespace varneth::fileio

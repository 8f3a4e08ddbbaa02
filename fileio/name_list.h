// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The files of one read of a folder that match a pattern, in ascending byte order, as views
// into that read: the lists showing one folder share it, and none keeps a copy of any name, so
// that a folder of 300 000 files costs its read and little more.

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "fileio/folder_entries.h"

namespace varneth::fileio {

class NameList {
 public:
  // NOLINTBEGIN(readability-identifier-naming): the names that range-for and the standard
  // algorithms look for, as a container's.
  // The names one after another, each a view.
  class Iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = std::string_view;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = std::string_view;

    Iterator() = default;
    Iterator(const NameList& list, std::size_t position) : list_(&list), position_(position) {}
    std::string_view operator*() const { return (*list_)[position_]; }
    Iterator& operator++() {
      ++position_;
      return *this;
    }
    Iterator operator++(int) { return {*list_, position_++}; }
    bool operator==(const Iterator& other) const { return position_ == other.position_; }

   private:
    const NameList* list_ = nullptr;
    std::size_t position_ = 0;
  };

  NameList() = default;
  NameList(std::shared_ptr<const FolderNames> read, std::string_view pattern);

  std::size_t size() const { return all_ ? Spans().size() : picked_.size(); }
  bool empty() const { return size() == 0; }
  std::string_view operator[](std::size_t position) const;
  Iterator begin() const { return {*this, 0}; }
  Iterator end() const { return {*this, size()}; }
  // NOLINTEND(readability-identifier-naming)
  // The position of the name, if listed.
  std::optional<std::size_t> Find(std::string_view name) const;

  // How many names in front the two lists have the same.
  friend std::size_t SameInFront(const NameList& a, const NameList& b);
  friend bool operator==(const NameList& a, const NameList& b);

 private:
  const std::vector<NameSpan>& Spans() const;

  std::shared_ptr<const FolderNames> read_;
  std::vector<std::uint32_t> picked_;  // the matching files' positions in the read, unless all_
  bool all_ = false;                   // every file of the read matches
};

}  // namespace varneth::fileio

// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// How GoogleTest prints the project's values, in failures and in the names of parameterized
// tests: enums by their names, texts as texts, never as raw bytes. A test that compares or
// takes such a value includes this; a table's own case struct prints its name beside its table.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include <QString>

#include "fileio/read_file.h"
#include "fileio/write_file.h"
#include "sheet/edition.h"
#include "toolkit/control.h"

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace varneth::fileio {
inline const char* NameOf(WriteError error) {
  switch (error) {
    case WriteError::None: return "None";
    case WriteError::NotRegularFile: return "NotRegularFile";
    case WriteError::ReadOnly: return "ReadOnly";
    case WriteError::NameRefused: return "NameRefused";
    case WriteError::Failed: return "Failed";
    case WriteError::NoJournal: return "NoJournal";
    case WriteError::NotRestored: return "NotRestored";
  }
  return "?";
}
inline const char* NameOf(ReadError error) {
  switch (error) {
    case ReadError::None: return "None";
    case ReadError::NotFound: return "NotFound";
    case ReadError::NotRegularFile: return "NotRegularFile";
    case ReadError::TooLarge: return "TooLarge";
    case ReadError::Unreadable: return "Unreadable";
  }
  return "?";
}
inline void PrintTo(WriteError error, std::ostream* out) { *out << NameOf(error); }
inline void PrintTo(ReadError error, std::ostream* out) { *out << NameOf(error); }
}  // namespace varneth::fileio

namespace varneth::sheet {
inline const char* NameOf(Edition edition) { return edition == Edition::Full ? "Full" : "Compact"; }
inline void PrintTo(Edition edition, std::ostream* out) { *out << NameOf(edition); }
// The name of a test run once for each edition: ".../Full", ".../Compact".
inline std::string EditionTestName(const ::testing::TestParamInfo<Edition>& info) {
  return NameOf(info.param);
}
}  // namespace varneth::sheet

namespace varneth::toolkit {
inline void PrintTo(const Rect& r, std::ostream* os) {
  *os << "{" << r.left << ", " << r.top << ", " << r.width << " x " << r.height << "}";
}
}  // namespace varneth::toolkit

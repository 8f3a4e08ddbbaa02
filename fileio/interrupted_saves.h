// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What a start of the program does about saves that were cut short (killed, the power lost):
// every temporary file of a writer that is gone is removed from the working folder and the
// state folder, and every journal of an in-place write whose writer is gone is finished or
// dropped, so the file it names holds its old bytes or its new bytes whole, never a mix.

#include <memory>
#include <string>

#include "fileio/folder_entries.h"

namespace varneth::fileio {

// What became of one journal's file.
enum class JournalOutcome {
  Finished,    // the file was torn: it now holds the new bytes
  Whole,       // the file held its old bytes or its new ones whole: left as it was
  Replaced,    // another file has taken the name (or none has): nothing written
  Changed,     // written by something else since (neither old, new nor torn): left as it is
  Unreadable,  // the journal holds no journal
  Kept,        // the file could not be reached or written now: the journal waits
};

// Finishes or drops the journal at `path`; it is removed unless the outcome is Kept.
JournalOutcome FinishJournal(const std::string& path);

// The start's whole work, for the working folder and the state folder. Gives the read of the
// working folder it made, which the lists that show it share.
std::shared_ptr<const FolderNames> FinishInterruptedSaves(const std::string& workingFolder);

}  // namespace varneth::fileio

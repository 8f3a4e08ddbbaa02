// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// How the process takes memory for large blocks (a memo's text, the widget's copy of it).

namespace varneth::apps {

// Every block of a megabyte or more gets pages of its own from the system, for as long as the
// process runs. By default the C library raises that size each time such a block is freed, so
// that after a few memos a block of tens of megabytes comes from the shared heap: growing it
// then copies it (twice its size for a moment), and freeing it keeps its pages. Called first
// thing in main().
void MapLargeBlocksApart();

}  // namespace varneth::apps

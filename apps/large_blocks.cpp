// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "apps/large_blocks.h"

#include <malloc.h>

namespace varneth::apps {

void MapLargeBlocksApart() {
  constexpr int kLargeBlock = 1 << 20;
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);  // a fixed size is never raised
}

}  // namespace varneth::apps

// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the recalculation last showed in each output of a column: the figure and the revision
// of the control's text right after the pass wrote it. While the figure stays the same and
// nothing else has changed the text since, the control holds that figure's text, so the pass
// neither prints nor writes it again. Each window keeps its own: the revisions are those of
// its own controls.

#include <cstdint>
#include <optional>

#include "calc/column.h"
#include "convert/figure.h"

namespace varneth::sheet {

struct ShownFigure {
  std::optional<convert::Figure> figure;  // none before the first pass that shows it
  std::uint64_t revision = 0;
};

using ShownOutputs = calc::PerOutput<ShownFigure>;

}  // namespace varneth::sheet

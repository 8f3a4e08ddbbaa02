#pragma once
// The two editions of the planner: one source, two descriptions. These are the only
// differences between the full edition and the compact one.

#include <string_view>

namespace varneth::sheet {

enum class Edition { Full, Compact };

struct EditionTraits {
  int clientWidth;      // twips
  int clientHeight;     // twips
  bool workspacePanel;  // memo pad, file browser and pocket calculator
  std::string_view text10Initial;
  int layoutRestartIndex;  // where the window size walk starts again
};

constexpr EditionTraits TraitsOf(Edition edition) {
  if (edition == Edition::Full) return {12120, 8640, true, "1", 0};
  return {9000, 8640, false, "100", 2};
}

}  // namespace varneth::sheet

// Any bytes into the character file reader: it must neither crash nor hang, and must give
// either a file whose every value fills a place of its version or an error with a line.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <variant>

#include "charfile/format.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace varneth::charfile;
  // The lists of a column without a job come from the window: try a small and a large one.
  const std::array<KeptLists, kColumns> kept{{{10, 7}, {50, 10}, {0, 0}}};
  const auto parsed = Parse(std::string_view(reinterpret_cast<const char*>(data), size), kept);
  if (const auto* file = std::get_if<CharacterFile>(&parsed)) {
    if (file->version < 1 || file->version > 3) std::abort();
    if (file->values.size() != Places(file->version).size()) std::abort();
  } else if (std::get<ParseError>(parsed).line < 1) {
    std::abort();
  }
  return 0;
}

#pragma once
// Both readings of one text, taken together: a field's text is read in every recalculation
// but changes far more rarely, so the control that holds it keeps these until it changes.

#include <optional>
#include <string_view>

#include "convert/convert.h"

namespace varneth::convert {

struct NumberReads {
  NumberReads() = default;
  // Implicit, so that a text stands where its readings are wanted. A text that reads
  // strictly has that number at its start as well.
  NumberReads(std::string_view text)
      : strict(StrictNumber(text)), leading(strict ? *strict : LeadingNumber(text)) {}
  NumberReads(const char* text) : NumberReads(std::string_view(text)) {}

  std::optional<double> strict;  // StrictNumber of the text
  double leading = 0;            // LeadingNumber of the text
};

}  // namespace varneth::convert

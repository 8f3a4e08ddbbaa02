#pragma once
// The texts of the message boxes that Save and Load show. Every message about a file names
// it, so the user knows which file was refused and where.

#include <string>
#include <string_view>

#include "charfile/format.h"

namespace varneth::charfile {

// Save with no name or no job in the leftmost column, Load with no file selected.
inline constexpr std::string_view kWarningText = "そんなことする人嫌いです";

std::string BadFileMessage(std::string_view fileName, const ParseError& error);
std::string UnreadableFileMessage(std::string_view fileName);
std::string SaveFailedMessage(std::string_view fileName);
std::string UnwritableValueMessage(std::string_view fileName);
std::string RefusedNameMessage(std::string_view name);

}  // namespace varneth::charfile

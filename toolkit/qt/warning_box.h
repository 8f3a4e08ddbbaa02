#pragma once
// The program's one kind of message: a modal box with the warning icon, one OK button and an
// empty title.

#include <string_view>

class QWidget;

namespace varneth::view {

void ShowWarning(QWidget* parent, std::string_view text);

}  // namespace varneth::view

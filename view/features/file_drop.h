// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A character file dropped on the window opens as one named on the command line does. The
// drop counts anywhere in the window, over a field too, so that a field never takes a file's
// name as typed text; a drop of anything but one local file (a text, several files, a web
// address) is refused wherever it falls, a field and the memo included, and changes nothing.

class QWidget;

namespace varneth::sheet {
class Form1;
}

namespace varneth::view {

// The window takes file drops for the form while it lives.
void AcceptCharacterFileDrops(QWidget& window, sheet::Form1& form);

}  // namespace varneth::view

// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The whole state of one window taken on by another window of the same edition: every
// control, the window's caption, size and focus, and the form-wide variables (the level
// modes, the weapon slots, the layout position, the memo path, the calculator). No event
// runs; the observers of the controls that change are told. The two forms' registries list
// the same controls in the same order, so a control is matched by its place in it.

#include <cstddef>
#include <functional>
#include <vector>

namespace varneth::sheet {

class Form1;

// The controls for which `leave` answers true (given their place in the registry) are left
// as they stand in `to`, for the caller to keep in its own way.
void CopyFormState(const Form1& from, Form1& to,
                   const std::function<bool(std::size_t)>& leave = nullptr);

// The form-wide variables and the window's caption, size and focus alone.
void CopyFormVariables(const Form1& from, Form1& to);

// The places in the registry of the controls whose states differ.
std::vector<std::size_t> DifferingControls(const Form1& a, const Form1& b);

// Whether the form-wide variables and the window (caption, size, focus) agree.
bool SameVariables(const Form1& a, const Form1& b);

}  // namespace varneth::sheet

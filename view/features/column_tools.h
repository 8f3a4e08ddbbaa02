// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The tools beyond the classic window, over the view: what a click or a pick would change
// (tooltips), undo and redo, the menu of a column with its shortcuts, and the comparison tints. The
// window keeps its controls, positions and sizes; every tool acts through the headless calls.

class QSettings;

namespace varneth::sheet {
class Form1;
}

namespace varneth::view {

class FormView;

// Made children of the view: they live as long as it does. `settings` must outlive it.
void InstallColumnTools(FormView& view, sheet::Form1& form, QSettings& settings);

}  // namespace varneth::view

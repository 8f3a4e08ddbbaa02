// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Varneth3: the full edition, the planner with the workspace panel.

#include "apps/planner_main.h"

int main(int argc, char** argv) {
  return varneth::apps::RunPlanner(argc, argv,
                                   {"Varneth3", VARNETH_APP_ID, varneth::sheet::Edition::Full});
}

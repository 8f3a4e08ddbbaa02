// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Varneth3m: the compact edition, the planner without the workspace panel.

#include "apps/planner_main.h"

int main(int argc, char** argv) {
  return varneth::apps::RunPlanner(argc, argv,
                                   {"Varneth3m", VARNETH_APP_ID, varneth::sheet::Edition::Compact});
}

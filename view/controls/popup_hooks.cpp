// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/controls/popup_hooks.h"

#include <utility>
#include <vector>

#include <QHash>

namespace varneth::view {

namespace {

using Work = std::vector<std::function<void(QAbstractItemView&)>>;

// What waits, by box; a box leaves it when it is destroyed.
QHash<const QComboBox*, Work>& Waiting() {
  static QHash<const QComboBox*, Work> waiting;
  return waiting;
}

}  // namespace

void WhenPopupWanted(QComboBox& box, std::function<void(QAbstractItemView&)> prepare) {
  auto& waiting = Waiting();
  if (!waiting.contains(&box)) {
    const QComboBox* key = &box;
    QObject::connect(&box, &QObject::destroyed, &box, [key] { Waiting().remove(key); });
  }
  waiting[&box].push_back(std::move(prepare));
}

QAbstractItemView& WantedPopup(QComboBox& box) {
  QAbstractItemView& popup = *box.view();
  const Work work = Waiting().take(&box);
  for (const auto& prepare : work) prepare(popup);
  return popup;
}

}  // namespace varneth::view

// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/controls/warning_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QString>

#include "view/controls/translated.h"
#include "view/controls/translated_message.h"

namespace varneth::view {

namespace {

// Runs the box; then the focus goes back to the control that had it, as without a window
// manager nothing would even activate the window again.
void Run(QMessageBox& box) {
  const QPointer<QWidget> focused = QApplication::focusWidget();
  box.exec();
  if (focused == nullptr) return;
  focused->activateWindow();
  focused->setFocus(Qt::ActiveWindowFocusReason);
}

}  // namespace

void ShowWarning(QWidget* parent, std::string_view text) {
  QMessageBox box(QMessageBox::Warning, QString(), TranslatedMessage(text), QMessageBox::Ok,
                  parent);
  Run(box);
}

bool AskYesNo(QWidget* parent, std::string_view text) {
  QMessageBox box(QMessageBox::Question, QString(), TranslatedMessage(text), QMessageBox::NoButton,
                  parent);
  QPushButton* yes = box.addButton(Translated("はい"), QMessageBox::YesRole);
  QPushButton* no = box.addButton(Translated("いいえ"), QMessageBox::NoRole);
  // A user's file is at stake: Enter alone does not replace it.
  box.setDefaultButton(no);
  box.setEscapeButton(no);
  Run(box);
  return box.clickedButton() == yes;
}

}  // namespace varneth::view

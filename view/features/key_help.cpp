// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/features/key_help.h"

#include <QMessageBox>
#include <QString>

#include "toolkit/q_string.h"
#include "view/controls/translated.h"

namespace varneth::view {

namespace {

using toolkit::Q;

// The help's object name, by which a second request finds the open one.
const QString kHelpName = QStringLiteral("keyHelp");

}  // namespace

void ShowKeyHelp(QWidget& window) {
  auto* box = window.findChild<QMessageBox*>(kHelpName, Qt::FindDirectChildrenOnly);
  if (box == nullptr) {
    // A table, so that the keys and what they do stand in two columns.
    QString rows;
    for (const KeyHelpRow& row : kKeyHelp) {
      rows += QStringLiteral("<tr><td>%1</td><td>%2</td></tr>")
                  .arg(Translated(row.keys).toHtmlEscaped(), Translated(row.does).toHtmlEscaped());
    }
    box = new QMessageBox(QMessageBox::NoIcon, Translated(kKeyHelpTitle),
                          QStringLiteral("<table cellspacing=\"4\">%1</table>").arg(rows),
                          QMessageBox::Ok, &window);
    box->setObjectName(kHelpName);
    box->setTextFormat(Qt::RichText);
    box->setModal(false);
    box->setAttribute(Qt::WA_DeleteOnClose);
  }
  box->show();
  box->raise();
  box->activateWindow();
}

}  // namespace varneth::view

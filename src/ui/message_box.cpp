// SPDX-License-Identifier: GPL-3.0-or-later
// The message box on Qt: plain text, so that a file name is shown as it stands.
#include "ui/message_box.h"

#include <QMessageBox>

#include "ui/caption_width.h"

namespace ui {

void QtMessageBox::Show(const QString& text) {
  QMessageBox box(QMessageBox::NoIcon, QString::fromLatin1(kProgramTitle), text, QMessageBox::Ok, owner_);
  box.setTextFormat(Qt::PlainText);
  FitCaption(box);
  box.exec();
}

}  // namespace ui

// SPDX-License-Identifier: GPL-3.0-or-later
// The password prompt on Qt: a QInputDialog in password echo mode, so the typed
// text never shows. What the entry held is zeroed once it has been read.
#include "ui/password_prompt.h"

#include <QCoreApplication>
#include <QInputDialog>
#include <QLineEdit>

#include <string.h>

#include "ui/caption_width.h"

namespace ui {
namespace {

// Zeroes the characters of `text`'s storage in place, also where other strings
// share it (the entry's, the dialog's value): for the prompt's storage, which
// all of them are done with once it has been read.
void ZeroStorage(QString& text) {
  QString::DataPointer& data = text.data_ptr();
  if (!data.isMutable()) return;  // no storage of its own
  char16_t* const start = data.data() - data.freeSpaceAtBegin();
  ::explicit_bzero(start, static_cast<std::size_t>(data.constAllocatedCapacity()) * sizeof(char16_t));
}

}  // namespace

std::optional<QString> QtPasswordPrompt::Ask(const QString& logbook_path, Why why) {
  QInputDialog dialog(owner_);
  dialog.setWindowTitle(QCoreApplication::translate("PasswordPrompt", kPasswordPromptTitle));
  dialog.setInputMode(QInputDialog::TextInput);
  dialog.setTextEchoMode(QLineEdit::Password);
  QString label = QCoreApplication::translate("PasswordPrompt", "Database password of the logbook\n%1:")
                      .arg(logbook_path);
  if (why == Why::StoredRefused) {
    label.prepend(QCoreApplication::translate(
                      "PasswordPrompt", "The stored password was refused; type the logbook's password") +
                  QStringLiteral("\n\n"));
  }
  dialog.setLabelText(label);
  FitCaption(dialog);
  const bool accepted = dialog.exec() == QDialog::Accepted;
  std::optional<QString> typed;
  if (accepted) {
    const QString value = dialog.textValue();
    typed = QString(value.constData(), value.size());  // storage of its own
  }
  // The entry's text, which the dialog's value shares, is zeroed and dropped
  // with the entry's undo steps.
  if (auto* entry = dialog.findChild<QLineEdit*>()) {
    QString held = entry->text();
    ZeroStorage(held);
    entry->setText(QString());
  }
  return typed;
}

}  // namespace ui

// The password prompt on Qt: a QInputDialog in password echo mode, so the typed
// text never shows.
#include "ui/password_prompt.h"

#include <QCoreApplication>
#include <QInputDialog>
#include <QLineEdit>

#include "ui/caption_width.h"

namespace ui {

std::optional<QString> QtPasswordPrompt::Ask(const QString& logbook_path, Why why) {
  QInputDialog dialog(owner_);
  dialog.setWindowTitle(QCoreApplication::translate("PasswordPrompt", kPasswordPromptTitle));
  dialog.setInputMode(QInputDialog::TextInput);
  dialog.setTextEchoMode(QLineEdit::Password);
  QString label =
      QCoreApplication::translate("PasswordPrompt", "Database password of the logbook\n%1:").arg(logbook_path);
  if (why == Why::StoredRefused) {
    label.prepend(QCoreApplication::translate("PasswordPrompt",
                                              "The stored password was refused; type the logbook's password") +
                  QStringLiteral("\n\n"));
  }
  dialog.setLabelText(label);
  FitCaption(dialog);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.textValue();
}

}  // namespace ui

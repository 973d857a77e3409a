// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog that asks for the database password when the keyring holds none:
// masked entry, OK and Cancel. PasswordPrompt is the seam that tests answer.
#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

class QWidget;

namespace ui {

// Translated in the context "PasswordPrompt".
inline constexpr char kPasswordPromptTitle[] = QT_TRANSLATE_NOOP("PasswordPrompt", "Database Password");

class PasswordPrompt {
 public:
  // Why the prompt asks: the keyring holds no password for the logbook, or the
  // logbook refused the one it held (the prompt says so).
  enum class Why { NoneStored, StoredRefused };

  virtual ~PasswordPrompt() = default;
  // The password typed for the logbook `logbook_path`; nullopt when cancelled.
  virtual std::optional<QString> Ask(const QString& logbook_path, Why why) = 0;
};

class QtPasswordPrompt : public PasswordPrompt {
 public:
  explicit QtPasswordPrompt(QWidget* owner) : owner_(owner) {}
  std::optional<QString> Ask(const QString& logbook_path, Why why) override;

 private:
  QWidget* owner_;
};

}  // namespace ui

// SPDX-License-Identifier: GPL-3.0-or-later
// Where the run gets the database password: from the keyring when it holds one
// for the logbook, else from the prompt, keeping the typed password in the keyring when there is
// one and using it for this run only when there is none.
#pragma once

#include <QString>
#include <optional>

#include "ui/password_prompt.h"
#include "ui/password_store.h"

namespace ui {

class PasswordSetting {
 public:
  PasswordSetting(PasswordStore& store, PasswordPrompt& prompt) : store_(store), prompt_(prompt) {}

  // The password for the logbook `logbook_path`; nullopt when the user cancelled
  // the prompt.
  std::optional<QString> Obtain(const QString& logbook_path);
  // Whether the last password obtained came from the keyring.
  bool CameFromKeyring() const { return from_keyring_; }
  // The keyring's password was refused and forgotten: the prompt asks, saying
  // so, and the typed password is kept as a first one would be.
  std::optional<QString> AskInstead(const QString& logbook_path);

  // The logbook refused the password: it goes from the keyring, so that the next
  // run asks again.
  void Forget(const QString& logbook_path) { store_.Remove(logbook_path); }

 private:
  PasswordStore& store_;
  PasswordPrompt& prompt_;
  bool from_keyring_ = false;
};

}  // namespace ui

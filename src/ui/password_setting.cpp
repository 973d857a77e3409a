// SPDX-License-Identifier: GPL-3.0-or-later
// Keyring first, then the prompt.
#include "ui/password_setting.h"

namespace ui {

std::optional<QString> PasswordSetting::Obtain(const QString& logbook_path) {
  const PasswordStore::ReadResult stored = store_.Read(logbook_path);
  from_keyring_ = stored.status == PasswordStore::Status::Found;
  if (from_keyring_) return stored.password;
  if (stored.status == PasswordStore::Status::Abandoned) return std::nullopt;  // as a cancelled prompt
  std::optional<QString> typed = prompt_.Ask(logbook_path, PasswordPrompt::Why::NoneStored);
  if (typed && stored.status == PasswordStore::Status::NotFound) store_.Write(logbook_path, *typed);
  return typed;
}

std::optional<QString> PasswordSetting::AskInstead(const QString& logbook_path) {
  from_keyring_ = false;
  std::optional<QString> typed = prompt_.Ask(logbook_path, PasswordPrompt::Why::StoredRefused);
  if (typed) store_.Write(logbook_path, *typed);
  return typed;
}

}  // namespace ui

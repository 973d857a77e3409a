// Keyring first, then the prompt.
#include "ui/password_setting.h"

namespace ui {

std::optional<QString> PasswordSetting::Obtain(const QString& logbook_path) {
  const PasswordStore::ReadResult stored = store_.Read();
  if (stored.status == PasswordStore::Status::Found) return stored.password;
  std::optional<QString> typed = prompt_.Ask(logbook_path);
  if (typed && stored.status == PasswordStore::Status::NotFound) store_.Write(*typed);
  return typed;
}

}  // namespace ui

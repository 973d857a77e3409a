// SPDX-License-Identifier: GPL-3.0-or-later
// Texts that held the database password, wiped from memory when they go (see
// jet/secret_text.h): the setting, the connection string and its password.
#pragma once

#include <QString>

namespace logbook {

// Overwrites the text's characters with zeros where no other QString shares
// them (one that does wipes them when it goes), and empties it.
void WipeText(QString& text);

// Wipes `text` when it goes out of scope, however the scope is left.
class WipedOnExit {
 public:
  explicit WipedOnExit(QString& text) : text_(text) {}
  ~WipedOnExit() { WipeText(text_); }
  WipedOnExit(const WipedOnExit&) = delete;
  WipedOnExit& operator=(const WipedOnExit&) = delete;

 private:
  QString& text_;
};

}  // namespace logbook

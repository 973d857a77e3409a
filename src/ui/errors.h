// SPDX-License-Identifier: GPL-3.0-or-later
// The window layer's own failures, and the one way it raises them (Fail, from
// a message). Failures of the layers beneath pass through as they are: their
// messages already say what failed and where.
#pragma once

#include <QString>
#include <stdexcept>

namespace ui {

// The call sign cannot be taken from the chosen file's name: a negative
// call-sign length or an overflow.
class CallSignError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The chosen file cannot be found, or its attributes cannot be set.
class FileSystemError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The run cannot go on: no database password was given, the file dialog was
// cancelled where that is an error, or the stop signals cannot be watched.
class RunError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Throws an Error whose text is `message` in UTF-8.
template <typename Error>
[[noreturn]] void Fail(const QString& message) {
  throw Error(message.toStdString());
}

}  // namespace ui

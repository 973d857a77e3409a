// SPDX-License-Identifier: GPL-3.0-or-later
// The logbook layer's failures: its error classes, the one way a failure is
// raised from a message (Fail), and the one place where an engine failure
// becomes the layer's own. The layers above have their own, in extract/errors.h
// and ui/errors.h.
#pragma once

#include <QString>
#include <stdexcept>

namespace logbook {

// Failures of the logbook layer and of the engine beneath it.
class DatabaseError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The logbook refused the database password (wrong, or missing).
class PasswordRefusedError : public DatabaseError {
 public:
  using DatabaseError::DatabaseError;
};

// Throws an Error whose text is `message` in UTF-8.
template <typename Error = DatabaseError>
[[noreturn]] void Fail(const QString& message) {
  throw Error(message.toStdString());
}

// Called in a catch block: throws the failure again as the layer's own, a
// jet::PasswordError as PasswordRefusedError, another jet::Error as
// DatabaseError, and running out of memory as a DatabaseError that says so and
// names the statement (empty while the database is opened). Anything else goes
// on as it is.
[[noreturn]] void RethrowAsDatabaseError(const QString& statement);

// Runs `work`, which calls the engine for `statement`, with its failures as the
// layer's own.
template <typename Work>
decltype(auto) CallEngine(const QString& statement, Work&& work) {
  try {
    return work();
  } catch (...) {
    RethrowAsDatabaseError(statement);
  }
}

}  // namespace logbook

// SPDX-License-Identifier: GPL-3.0-or-later
// Engine failures as the logbook layer's own; see errors.h.
#include "logbook/errors.h"

#include <QCoreApplication>
#include <new>

#include "jet/error.h"

namespace logbook {

// Translates the exception now being handled, so it must be called from within a catch block: with
// none active, the bare throw ends the program. Exceptions that match no handler here pass through
// unchanged.
void RethrowAsDatabaseError(const QString& statement) {
  try {
    throw;
  } catch (const jet::PasswordError& error) {
    throw PasswordRefusedError(error.what());
  } catch (const jet::Error& error) {
    throw DatabaseError(error.what());
  } catch (const std::bad_alloc&) {
    Fail(statement.isEmpty()
             ? QCoreApplication::translate("DatabaseErrors", "Out of memory while opening the database")
             : QCoreApplication::translate("DatabaseErrors", "Out of memory while running \"%1\"")
                   .arg(statement));
  }
}

}  // namespace logbook

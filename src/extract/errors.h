// SPDX-License-Identifier: GPL-3.0-or-later
// The extract layer's failures, and the one way it raises them (Fail, from a
// message). A database failure while a county is swept goes on as the logbook
// layer's DatabaseError, with the county named (see CountySweep::SweepCounty).
#pragma once

#include <QString>
#include <stdexcept>

namespace extract {

// A failure of the sweep that is neither the database's nor the file's, such as a
// found contact without a call or a date.
class SweepError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The extract file cannot be opened, written or put in place.
class ExtractFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A value that cannot become text (Null, binary, a date out of range).
class ValueTextError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Throws an Error whose text is `message` in UTF-8.
template <typename Error>
[[noreturn]] void Fail(const QString& message) {
  throw Error(message.toStdString());
}

}  // namespace extract

// The extract layer's failures, beside the logbook layer's DatabaseError that
// the sweep passes on. Each is raised with logbook::Fail from its message.
#pragma once

#include <stdexcept>

#include "logbook/errors.h"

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

}  // namespace extract

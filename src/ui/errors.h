// The window layer's own failures. Each is raised with logbook::Fail from its
// message; failures of the layers beneath pass through as they are.
#pragma once

#include <stdexcept>

#include "logbook/errors.h"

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

}  // namespace ui

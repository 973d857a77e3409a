// SPDX-License-Identifier: GPL-3.0-or-later
// Values out of the engine as the logbook layer hands them on: the same value, in
// the layer's own types (UTF-16 text as QString, stored bytes as QByteArray).
#pragma once

#include "jet/value.h"
#include "logbook/field_value.h"

namespace logbook {

FieldValue ToFieldValue(const jet::Value& value);

}  // namespace logbook

// SPDX-License-Identifier: GPL-3.0-or-later
// Test helpers: comparing engine values with what the two oracles print, the
// npm package mdb-reader (JSON) and libmdb's mdb-export (CSV).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "jet/value.h"

namespace jet_test {

// Days since 1899-12-30 on a linear scale. Jet counts the fraction of a date
// before that day away from zero: -1.25 is 1899-12-29 06:00, linear -0.75.
double linear_days(double stored);

// The rows of mdb-export's CSV output: a header row, then one row per record;
// a field is nullopt where mdb-export printed NULL.
using CsvRow = std::vector<std::optional<std::string>>;
std::vector<CsvRow> parse_export_csv(const std::string& text);

// Whether the value mdb-export printed for a column of `type` agrees with ours.
// Where libmdb is known to print something else (dates outside 1899-12-30 to
// about 4637, text beyond 16,383 bytes or outside the Basic Multilingual Plane,
// empty text printed as NULL, binary columns), it agrees by definition: those
// values are left to mdb-reader.
bool agrees_with_export(const jet::Value& ours, jet::ColumnType type,
                        const std::optional<std::string>& printed);

// Whether mdb-reader's JSON value (see tests/oracle/dump-mdb.mjs) agrees with ours.
bool agrees_with_reader(const jet::Value& ours, jet::ColumnType type, const nlohmann::json& theirs);

// A short text of the value for failure messages.
std::string describe(const jet::Value& value);

}  // namespace jet_test

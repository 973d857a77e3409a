// SPDX-License-Identifier: GPL-3.0-or-later
// The writer refuses two tables, or two columns of one table, whose names Jet
// takes for one: it compares names without regard to case, accented, Greek and
// Cyrillic letters included. Names that only look alike stay apart.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "jetwriter/jet_writer.h"
#include "test_support.h"

namespace {

using namespace jetwriter;

struct NameCase {
  std::string first;
  std::string second;
  bool clash;
};

const NameCase kCases[] = {
    {"Call", "CALL", true},   {"Été", "ÉTÉ", true}, {"øst", "ØST", true}, {"мир", "МИР", true},
    {"Call", "Call ", false}, {"e", "é", false},    {"I", "ı", false},
};

Table table_named(const std::string& name, const std::vector<std::string>& columns) {
  Table table;
  table.name = name;
  for (const auto& column : columns) table.columns.push_back(Column{column, Type::LongInteger});
  return table;
}

void expect_clash(const Description& description, bool clash, const std::string& what) {
  const test_support::TempDir folder;
  const std::filesystem::path file = folder / "names.mdb";
  if (!clash) {
    EXPECT_NO_THROW(write_database(description, file)) << what;
    return;
  }
  try {
    write_database(description, file);
    ADD_FAILURE() << what << ": written";
  } catch (const WriteError& error) {
    EXPECT_NE(std::string(error.what()).find("defined twice"), std::string::npos) << error.what();
  }
  EXPECT_FALSE(std::filesystem::exists(file)) << what;
}

TEST(WriterNames, NamesJetTakesForOneAreRefused) {
  for (const auto& names : kCases) {
    const std::string what = "\"" + names.first + "\" and \"" + names.second + "\"";
    Description columns;
    columns.tables.push_back(table_named("T", {names.first, names.second}));
    expect_clash(columns, names.clash, "columns " + what);

    Description tables;
    tables.tables.push_back(table_named(names.first, {"A"}));
    tables.tables.push_back(table_named(names.second, {"A"}));
    expect_clash(tables, names.clash, "tables " + what);
  }
}

}  // namespace

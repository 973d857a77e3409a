// SPDX-License-Identifier: GPL-3.0-or-later
// Small helpers the test suites share: where the sample files and the oracles
// live, temporary folders, and running a command to read what it prints.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace test_support {

// The Access-made sample files (shared/samples, see its SOURCES.md).
std::filesystem::path samples_dir();
std::filesystem::path sample(const std::string& name);  // samples_dir()/jet4/name
// The folder of the build's programs: make-logbook, logbook-query, varlo-pemdu.
std::filesystem::path build_dir();

// A fresh folder, removed with everything in it when the object goes.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

struct CommandResult {
  int exit_status = -1;  // -1 when the command did not exit normally
  std::string out;
  std::string err;
};

// Runs argv[0] with the arguments (no shell), feeding `input` to its standard input.
// `environment` entries "NAME=value" are added to the current environment.
CommandResult run_command(const std::vector<std::string>& argv, const std::string& input = {},
                          const std::vector<std::string>& environment = {});

// The file as the npm package mdb-reader reads it, through tests/oracle/dump-mdb.mjs
// (format described there). Throws std::runtime_error when the oracle fails.
nlohmann::json mdb_reader_dump(const std::filesystem::path& file,
                               const std::vector<std::string>& tables = {});

// mdb-export's CSV of one table, run with LC_ALL=C, -0 NULL and the date format
// "%Y-%m-%d %H:%M:%S" for dates and Date/Time columns.
CommandResult mdb_export(const std::filesystem::path& file, const std::string& table);

// One field of a CSV record, and whether it stood in double quotes.
struct CsvField {
  std::string text;
  bool quoted = false;
  friend bool operator==(const CsvField&, const CsvField&) = default;
};
using CsvRecord = std::vector<CsvField>;

// CSV as mdb-export and logbook-query write it: fields separated by ",", a quoted
// field may hold commas, doubled quotes and line breaks; a CR outside quotes is
// dropped. Every record is returned, the header line included.
std::vector<CsvRecord> parse_csv(std::string_view text);

// How mdb-export -0 NULL prints a Null: an unquoted NULL.
inline bool is_export_null(const CsvField& field) { return !field.quoted && field.text == "NULL"; }

// A file system of `kilobytes` of its own (tmpfs), mounted at `at` for as long as the
// object lives. Only root may mount: Mounted() then says false, and the test
// skips what needs it.
class SmallFileSystem {
 public:
  explicit SmallFileSystem(const std::filesystem::path& at, int kilobytes = 64);
  ~SmallFileSystem();
  SmallFileSystem(const SmallFileSystem&) = delete;
  SmallFileSystem& operator=(const SmallFileSystem&) = delete;
  bool Mounted() const { return mounted_; }
  // Mounts it again read-only; false when that fails.
  bool MakeReadOnly();

 private:
  std::filesystem::path at_;
  std::string options_;
  bool mounted_ = false;
};

// Reads a whole file as bytes.
std::string read_file(const std::filesystem::path& file);

}  // namespace test_support

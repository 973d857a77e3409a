// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target for the engine: the input is taken as a database file, opened,
// its tables listed and read whole, and an index-style lookup made on each.
//
// The engine opens files by path, so each input is written to one scratch file
// (in /dev/shm when there is one, to stay off the disk). Refusals (jet::Error) are
// the expected answer to most inputs; anything else, a crash, a sanitizer report,
// a hang or an exception of another type, is a fault.
#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "jet/database.h"
#include "jet/error.h"
#include "jet/text.h"

namespace {

constexpr std::size_t kLookedUpColumns = 3;
constexpr std::size_t kChosenColumns = 5;

// The scratch file, made once per process and removed when it ends.
class ScratchFile {
 public:
  ScratchFile() {
    std::error_code ignored;
    const std::filesystem::path folder =
        std::filesystem::is_directory("/dev/shm", ignored) && ::access("/dev/shm", W_OK) == 0
            ? std::filesystem::path("/dev/shm")
            : std::filesystem::temp_directory_path();
    std::string pattern = (folder / "jet-fuzz-XXXXXX.mdb").string();
    fd_ = ::mkstemps(pattern.data(), 4);
    if (fd_ < 0) std::abort();
    path_ = pattern;
  }
  ~ScratchFile() {
    ::close(fd_);
    ::unlink(path_.c_str());
  }
  ScratchFile(const ScratchFile&) = delete;
  ScratchFile& operator=(const ScratchFile&) = delete;

  const std::filesystem::path& hold(const std::uint8_t* data, std::size_t size) {
    if (::ftruncate(fd_, 0) != 0) std::abort();
    for (std::size_t done = 0; done < size;) {
      const ssize_t written = ::pwrite(fd_, data + done, size - done, static_cast<off_t>(done));
      if (written <= 0) std::abort();
      done += static_cast<std::size_t>(written);
    }
    return path_;
  }

 private:
  int fd_ = -1;
  std::filesystem::path path_;
};

jet::Database open_database(const std::filesystem::path& file) {
  try {
    return jet::Database::open(file, u"");
  } catch (const jet::PasswordError&) {
    // The password of the protected samples in the seed corpus.
    return jet::Database::open(file, u"password");
  }
}

// Whether a value of a number column equals 1; Yes/No, text and bytes are not judged.
bool is_one_or_unjudged(const jet::Value& value) {
  return std::visit(
      [](const auto& x) {
        using T = std::decay_t<decltype(x)>;
        if constexpr (std::is_same_v<T, jet::Null>)
          return false;
        else if constexpr (std::is_same_v<T, bool>)
          return true;
        else if constexpr (std::is_same_v<T, jet::Currency>)
          return x.ten_thousandths == 10000;
        else if constexpr (std::is_same_v<T, jet::DateTime>)
          return x.days == 1.0;
        else if constexpr (std::is_arithmetic_v<T>)
          return x == 1;
        else
          return true;
      },
      value);
}

// Every row a lookup gives must meet its condition, however damaged the index
// or the rows are. (A lookup and a scan may still differ on a damaged file: an
// index can reach a page that a damaged usage map no longer lists.) A damaged
// definition may name two columns alike; the condition is on one of them.
void expect_condition_met(const jet::Result& result, const std::u16string& column) {
  for (const auto& row : result.rows) {
    bool met = false;
    for (std::size_t i = 0; i < row.size() && i < result.columns.size() && !met; ++i) {
      met = jet::equal_ignoring_case(result.columns[i].name, column) && is_one_or_unjudged(row[i]);
    }
    if (!met) std::abort();
  }
}

// The lookup the program makes, by a number in the text and by a parameter.
void look_up(jet::Database& db, const std::u16string& table, const std::u16string& column) {
  const std::u16string by_number = u"SELECT * FROM [" + table + u"] WHERE [" + column + u"] = 1";
  const std::u16string by_parameter = u"SELECT * FROM [" + table + u"] WHERE [" + column + u"] = ?";
  try {
    expect_condition_met(db.execute(by_number, std::nullopt, jet::Access::Scan), column);
  } catch (const jet::Error&) {
  }
  try {
    expect_condition_met(db.execute(by_number), column);
  } catch (const jet::Error&) {
  }
  try {
    expect_condition_met(db.execute(by_parameter, u"1"), column);
  } catch (const jet::Error&) {
  }
}

void read_everything(const std::filesystem::path& file) {
  jet::Database db = open_database(file);
  db.header();
  for (const std::u16string& table : db.user_tables()) {
    try {
      const jet::Result all = db.execute(u"SELECT * FROM [" + table + u"]");
      // The first columns are where the samples keep their indexed keys.
      for (std::size_t i = 0; i < all.columns.size() && i < kLookedUpColumns; ++i) {
        look_up(db, table, all.columns[i].name);
      }
      // The award query's form: chosen columns, qualified by the table.
      if (all.columns.empty()) continue;
      const std::u16string qualifier = u"[" + table + u"].";
      std::u16string chosen;
      for (std::size_t i = all.columns.size(); i-- > 0 && i + kChosenColumns >= all.columns.size();) {
        chosen += (chosen.empty() ? u"" : u" , ") + qualifier + u"[" + all.columns[i].name + u"]";
      }
      db.execute(u"SELECT " + chosen + u" FROM  [" + table + u"] WHERE " + qualifier + u"[" +
                 all.columns.front().name + u"] = 17");
    } catch (const jet::Error&) {
      // A damaged table; the others may still be readable.
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static ScratchFile scratch;
  // Each input is opened without a file cache: inputs come faster than the
  // scratch file's timestamps move.
  try {
    read_everything(scratch.hold(data, size));
  } catch (const jet::Error&) {
  }
  return 0;
}

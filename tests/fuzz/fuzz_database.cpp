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
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "jet/database.h"
#include "jet/error.h"

namespace {

constexpr std::size_t kLookedUpColumns = 3;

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

// Values compare by their bits, so that a NaN equals itself.
bool same_value(const jet::Value& a, const jet::Value& b) {
  if (a.index() != b.index()) return false;
  if (const auto* x = std::get_if<double>(&a)) return std::memcmp(x, &std::get<double>(b), sizeof *x) == 0;
  if (const auto* x = std::get_if<float>(&a)) return std::memcmp(x, &std::get<float>(b), sizeof *x) == 0;
  if (const auto* x = std::get_if<jet::DateTime>(&a)) {
    return std::memcmp(&x->days, &std::get<jet::DateTime>(b).days, sizeof x->days) == 0;
  }
  return a == b;
}

bool same_row(const std::vector<jet::Value>& a, const std::vector<jet::Value>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (!same_value(a[i], b[i])) return false;
  }
  return true;
}

// An index may be damaged in ways no reader can see, so it may find fewer rows
// than a scan; but every row it finds must be a row the scan finds.
void expect_within(const jet::Result& found, const jet::Result& scanned) {
  std::vector<bool> used(scanned.rows.size(), false);
  for (const auto& row : found.rows) {
    bool matched = false;
    for (std::size_t i = 0; i < scanned.rows.size() && !matched; ++i) {
      if (!used[i] && same_row(row, scanned.rows[i])) used[i] = matched = true;
    }
    if (!matched) std::abort();
  }
}

// The lookup the program makes, by a number in the text and by a parameter.
void look_up(jet::Database& db, const std::u16string& table, const std::u16string& column) {
  const std::u16string by_number = u"SELECT * FROM [" + table + u"] WHERE [" + column + u"] = 1";
  const std::u16string by_parameter = u"SELECT * FROM [" + table + u"] WHERE [" + column + u"] = ?";
  try {
    const jet::Result scanned = db.execute(by_number, std::nullopt, jet::Access::Scan);
    expect_within(db.execute(by_number), scanned);
  } catch (const jet::Error&) {
  }
  try {
    db.execute(by_parameter, u"1");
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
    } catch (const jet::Error&) {
      // A damaged table; the others may still be readable.
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static ScratchFile scratch;
  try {
    read_everything(scratch.hold(data, size));
  } catch (const jet::Error&) {
  }
  return 0;
}

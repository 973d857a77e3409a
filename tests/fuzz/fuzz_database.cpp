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
#include <string>

#include "jet/database.h"
#include "jet/error.h"

namespace {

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

void read_everything(const std::filesystem::path& file) {
  jet::Database db = open_database(file);
  db.header();
  for (const std::u16string& table : db.user_tables()) {
    try {
      const jet::Result all = db.execute(u"SELECT * FROM [" + table + u"]");
      if (all.columns.empty()) continue;
      const std::u16string lookup =
          u"SELECT * FROM [" + table + u"] WHERE [" + all.columns.front().name + u"] = 1";
      db.execute(lookup);
      db.execute(lookup, std::nullopt, jet::Access::Scan);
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

// SPDX-License-Identifier: GPL-3.0-or-later
// Page reads with pread and page decryption.
#include "jet/page_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cstring>

#include "jet/page_store.h"
#include "jet/rc4.h"
#include "jet/read_ahead.h"

namespace jet {

PageFile::PageFile(const std::filesystem::path& path) : PageFile(NativeFileName{path.string()}) {}

PageFile::PageFile(NativeFileName name) : PageFile(std::move(name), IfMissing::Throw) {}

// Returning early leaves `descriptor_` null, which is what missing() tests; any other failure
// throws, whatever `if_missing` says.
PageFile::PageFile(NativeFileName name, IfMissing if_missing) : name_(std::move(name.bytes)) {
  const int fd = ::open(name_.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    // Copied at once, since building the message may itself change errno.
    int error = errno;
    if (error == ENOENT && if_missing == IfMissing::Leave) return;
    throw Error("Cannot open the database '" + name_ + "': " + std::strerror(error));
  }
  auto descriptor = std::make_shared<const FileDescriptor>(fd);
  struct stat status {};
  if (::fstat(fd, &status) != 0) {
    int error = errno;
    throw Error("Cannot read the database '" + name_ + "': " + std::strerror(error));
  }
  std::string problem;
  // A folder is not a regular file either, so it is tested first to get its own message; the size
  // is looked at only for a regular file.
  if (S_ISDIR(status.st_mode)) {
    problem = "'" + name_ + "' is a folder, not a database file";
  } else if (!S_ISREG(status.st_mode)) {
    problem = "'" + name_ + "' is not a regular file";
  } else if (status.st_size == 0) {
    problem = "'" + name_ + "' is empty, not a Jet 4.0 database";
  }
  if (!problem.empty()) throw Error(problem);
  size_ = static_cast<std::uint64_t>(status.st_size);
  identity_ = FileIdentity::of(status);
  descriptor_ = std::move(descriptor);
}

// The size comes from the earlier open's identity, with no fstat here; `page_count_` stays 0 until
// require_whole_pages() sets it from that size.
PageFile::PageFile(NativeFileName name, std::shared_ptr<const FileDescriptor> held,
                   const FileIdentity& identity)
    : name_(std::move(name.bytes)), descriptor_(std::move(held)), size_(identity.size), identity_(identity) {}

// An error other than EINTR does not throw here but ends the read like the end of the file, so a
// caller must go by the count returned. A file of 1500 bytes gives 1500, and the rest of the
// buffer is not written.
std::size_t PageFile::read_start(PageBuffer*& first_page) {
  const auto wanted = static_cast<std::size_t>(std::min<std::uint64_t>(kPageSize, size_));
  std::uint8_t* bytes = start_.data();
  std::size_t done = 0;
  while (done < wanted) {
    ssize_t got = ::pread(fd(), bytes + done, wanted - done, static_cast<off_t>(done));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    done += static_cast<std::size_t>(got);
  }
  start_length_ = done;
  first_page = &start_;
  return done;
}

void PageFile::require_whole_pages() {
  if (size_ < kPageSize * format::kMinPageCount) {
    throw Error("'" + name_ + "' is too small to be a Jet database: it holds " + std::to_string(size_) +
                " bytes, and a Jet 4.0 database holds at least " + std::to_string(format::kMinPageCount) +
                " pages of " + std::to_string(kPageSize) + " bytes (a truncated file?)");
  }
  if (size_ % kPageSize != 0) {
    throw Error("'" + name_ + "' is not a complete Jet 4.0 database: its size of " + std::to_string(size_) +
                " bytes is not a whole number of " + std::to_string(kPageSize) +
                "-byte pages (a truncated file?)");
  }
  if (size_ / kPageSize > format::kMaxPageCount)
    throw Error("'" + name_ + "' is too large for a Jet 4.0 database");
  // Until this is set, read() refuses every number, as the count is 0. A size of 409600 bytes
  // gives 100 pages, numbered 0 to 99.
  page_count_ = static_cast<std::uint32_t>(size_ / kPageSize);
}

PageFile::~PageFile() = default;

void PageFile::fail(const std::string& what) const { throw_damaged("'" + name_ + "'", what); }

void PageFile::advise_reading(std::uint32_t first, std::uint32_t count) const {
  // The kernel reads at most its readahead window (128 KB by default) or a
  // device's largest request per call, whichever is larger; so the advice
  // goes in requests no larger than that.
  constexpr off_t kRequest = 128 * 1024;
  // Widened to off_t before adding and multiplying, so that large page numbers do not overflow 32
  // bits. The end is cut to the file's size, and a start beyond it gives no request at all.
  const off_t end = std::min<off_t>(static_cast<off_t>(size_),
                                    (static_cast<off_t>(first) + count) * static_cast<off_t>(kPageSize));
  // For 40 pages from page 10, the range 40960 to 204800 goes out as one request of 131072 bytes
  // and one of 32768.
  for (off_t at = static_cast<off_t>(first) * static_cast<off_t>(kPageSize); at < end; at += kRequest)
    ::posix_fadvise(fd(), at, std::min(kRequest, end - at), POSIX_FADV_WILLNEED);
}

// Each page has its own RC4 key: the database key XORed with the page number, lowest byte first.
// Key 0x12345678 and page 1 give 0x12345679, used as the bytes 79 56 34 12. The buffer is changed
// in place, so this must run once per buffer.
void PageFile::decrypt(std::uint32_t number, PageBuffer& buffer) const {
  const std::uint32_t page_key = key_ ^ number;
  const std::uint8_t key_bytes[4] = {
      static_cast<std::uint8_t>(page_key), static_cast<std::uint8_t>(page_key >> 8),
      static_cast<std::uint8_t>(page_key >> 16), static_cast<std::uint8_t>(page_key >> 24)};
  rc4_apply(key_bytes, buffer);
}

// Looks in the store first, then tries a read that does not wait, then finishes with ordinary
// preads; the page is decrypted before it is offered to the store or returned.
Page PageFile::read(std::uint32_t number) const {
  if (number >= page_count_) {
    fail("page " + std::to_string(number) + " lies beyond the end of the file (" +
         std::to_string(page_count_) + " pages)");
  }
  if (store_ != nullptr) {
    // A kept page was decrypted before it was offered, so it is returned as it is, and
    // `pages_read_` does not count it.
    if (std::shared_ptr<const PageBuffer> kept = store_->find(number)) return Page(number, kept, &name_);
  }
  const off_t start = static_cast<off_t>(number) * static_cast<off_t>(kPageSize);
  auto buffer = std::make_shared_for_overwrite<PageBuffer>();
  ++pages_read_;
  std::size_t done = 0;
  if (read_ahead_ != nullptr && !read_ahead_->cold()) {
    // Only from the page cache, so that a read that would wait for the disk is
    // seen (EAGAIN). A kernel or file system that cannot tell fails otherwise,
    // and is taken for a cold one once, so that it is not asked again; a real
    // failure shows in the read below.
    iovec into{buffer->data(), kPageSize};
    // May return part of the page; `done` then makes the loop below continue after those bytes. A
    // result of 0 or EINTR changes nothing, and the loop reads the whole page.
    const ssize_t got = ::preadv2(fd(), &into, 1, start, RWF_NOWAIT);
    if (got > 0) {
      done = static_cast<std::size_t>(got);
    } else if (got < 0 && errno != EINTR) {
      read_ahead_->found_cold(*this);
    }
  }
  while (done < kPageSize) {
    ssize_t got = ::pread(fd(), buffer->data() + done, kPageSize - done, start + static_cast<off_t>(done));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      // A result of 0 sets no errno, so 0 stands for the file ending early, as when it has shrunk
      // since its size was taken.
      int error = got < 0 ? errno : 0;
      fail("cannot read page " + std::to_string(number) +
           (error ? std::string(": ") + std::strerror(error) : std::string(": the file ends early")));
    }
    done += static_cast<std::size_t>(got);
  }
  // Page 0 is left as read, and a key of 0 means that nothing is encrypted. This must come before
  // the offer below, since a page found in the store is not decrypted again.
  if (key_ != 0 && number != 0) decrypt(number, *buffer);
  std::shared_ptr<const PageBuffer> read = std::move(buffer);
  if (store_ != nullptr) store_->offer(number, read);
  return Page(number, std::move(read), &name_);
}

Page PageFile::read(std::uint32_t number, PageType expected, const char* purpose) const {
  Page page = read(number);
  // Checked on every call, for pages from the store too, because the store is looked up by number
  // alone.
  if (page.type() != expected) {
    fail("page " + std::to_string(number) + ", read as " + purpose + ", has page type " +
         std::to_string(static_cast<int>(page.type())) + " instead of " +
         std::to_string(static_cast<int>(expected)));
  }
  return page;
}

}  // namespace jet

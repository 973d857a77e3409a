// SPDX-License-Identifier: GPL-3.0-or-later
// The database file as a sequence of 4096-byte pages, read on demand.
//
// The file is opened read-only (or taken as held open by the FileCache) and read
// with pread, one page at a time, so opening costs the same whatever the file's
// size. Pages of an encrypted database are
// decrypted as they are read. Index and data pages are looked up in, and go to,
// the store of the file's FileCache (file_cache.h) when it is given one.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <utility>

#include "jet/checked_bytes.h"
#include "jet/file_descriptor.h"
#include "jet/file_identity.h"
#include "jet/format.h"
#include "jet/native_file_name.h"

namespace jet {

using PageBuffer = std::array<std::uint8_t, kPageSize>;
class PageStore;
class ReadAhead;

// One page: its bytes and its number. Cheap to copy (the bytes are shared).
class Page {
 public:
  Page(std::uint32_t number, std::shared_ptr<const PageBuffer> buffer, const std::string* file)
      : number_(number), buffer_(std::move(buffer)), file_(file) {}
  std::uint32_t number() const { return number_; }
  CheckedBytes bytes() const { return CheckedBytes(*buffer_, Origin{file_, number_}); }
  PageType type() const { return static_cast<PageType>((*buffer_)[0]); }
  // The bytes' owner: two pages with one buffer hold the same bytes, as a
  // buffer is never written once a page shows it.
  const std::shared_ptr<const PageBuffer>& buffer() const { return buffer_; }

 private:
  std::uint32_t number_;
  std::shared_ptr<const PageBuffer> buffer_;
  const std::string* file_;
};

class PageFile {
 public:
  // Opens `path` read-only and checks that it is a regular file of whole pages.
  explicit PageFile(const std::filesystem::path& path);
  explicit PageFile(NativeFileName name);
  // The same, but a file that does not exist leaves the object missing()
  // instead of throwing; nothing else may then be asked of it.
  enum class IfMissing { Throw, Leave };
  PageFile(NativeFileName name, IfMissing if_missing);
  // The file `name` held open by an earlier open, which found it of `identity`;
  // nothing is read. Its start() is empty.
  PageFile(NativeFileName name, std::shared_ptr<const FileDescriptor> held, const FileIdentity& identity);
  bool missing() const { return descriptor_ == nullptr; }
  PageFile(const PageFile&) = delete;
  PageFile& operator=(const PageFile&) = delete;
  ~PageFile();

  const std::string& name() const { return name_; }
  std::uint64_t size() const { return size_; }
  // The file as the fstat at opening saw it.
  const FileIdentity& identity() const { return identity_; }
  // The open file, to be shared by whatever holds it open for later opens.
  const std::shared_ptr<const FileDescriptor>& descriptor() const { return descriptor_; }

  // Reads the file's first page (or as much as there is), undecrypted, into
  // `first_page` and returns the number of bytes read: enough to tell what kind
  // of file it is before trusting its pages. The header is unmasked where it lies,
  // in the file object's own copy, which no Page ever shows.
  std::size_t read_start(PageBuffer*& first_page);
  // The bytes read_start read, before anything unmasks them.
  std::span<const std::uint8_t> start() const { return {start_.data(), start_length_}; }
  // Refuses a file that is not a whole number of pages; until this is called no
  // page can be read.
  void require_whole_pages();

  std::uint32_t page_count() const { return page_count_; }

  // Pages after page 0 are RC4-decrypted with this key when it is not zero.
  void set_database_key(std::uint32_t key) { key_ = key; }
  // Pages are looked up in `store` before they are read, and index and data
  // pages kept there once read; a read that would wait for the disk tells
  // `read_ahead` so, until it knows.
  void keep_pages_in(std::shared_ptr<PageStore> store, std::shared_ptr<ReadAhead> read_ahead) {
    store_ = std::move(store);
    read_ahead_ = std::move(read_ahead);
  }
  // The store given to keep_pages_in, or nullptr.
  PageStore* store() const { return store_.get(); }

  // Reads page `number`; throws a jet::Error naming the file when it does not exist.
  Page read(std::uint32_t number) const;
  // Reads page `number` and checks its type; `purpose` names what it was read for.
  Page read(std::uint32_t number, PageType expected, const char* purpose) const;

  [[noreturn]] void fail(const std::string& what) const;

  // Tells the kernel that `count` pages from `first` will be read soon, so that
  // it reads them now, in large requests. Only a hint: nothing fails.
  void advise_reading(std::uint32_t first, std::uint32_t count) const;

  // Pages read from the file so far (not counting pages found in the cache).
  std::uint64_t pages_read() const { return pages_read_; }

 private:
  std::string name_;
  std::shared_ptr<const FileDescriptor> descriptor_;  // nullptr when missing
  std::uint64_t size_ = 0;
  FileIdentity identity_;
  int fd() const { return descriptor_->get(); }
  void decrypt(std::uint32_t number, PageBuffer& buffer) const;
  // The header page, as read_start read it; held in place, since every open
  // of the file anew needs it.
  PageBuffer start_;
  std::size_t start_length_ = 0;
  std::uint32_t page_count_ = 0;
  std::uint32_t key_ = 0;
  std::shared_ptr<PageStore> store_;
  std::shared_ptr<ReadAhead> read_ahead_;
  mutable std::uint64_t pages_read_ = 0;
};

}  // namespace jet

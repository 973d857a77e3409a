// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's one cache: what it knows of a database file between opens.
//
// A program that opens one file again and again (the logbook layer opens it
// anew for every query) makes one FileCache where its run starts, hands it to
// every open and drops it when the run ends (in this program the county sweep
// does, through logbook::RunFileCache). Nothing else in the engine keeps
// anything from one open to the next.
//
// What it holds, of one file, the last one opened through it:
//   - the file itself, open (read-only, no lock), by the name it was opened by;
//   - the header page as decoded (with the file's password, wiped from memory
//     when the cache lets it go; secret_text.h), the catalog's entries, the
//     table definitions, and up to 16 statements as parsed and planned;
//   - up to 16 MB of index pages, as read, decrypted and checked, with where a
//     lookup found each one in its tree; and up to 8 MB of data pages, as read
//     and decrypted, those read over and over in place of those read once
//     (page_store.h);
//   - which pages the statements planned will read, and whether a read found
//     the kernel's page cache without its page, so that the rest is read ahead
//     (read_ahead.h).
// And, for one name, the file it was last found as under another spelling
// (the logbook layer's "....MDB" for "....mdb").
//
// What it keys on: an open of the name the file known was opened by looks at
// the name (stat). While that shows the file's identity as it was opened
// (device, inode, size, modification and change times to the nanosecond;
// file_identity.h), the open reads through the file held open and makes no
// other call to open it: a file opened, its fstat made and its header page read
// for every query cost a run of 15,000 queries about 30 ms. Otherwise, and for
// any other name, the open opens the file anew, makes its fstat and reads its
// header page, and what is kept is used only when that identity and the header
// page's bytes are those it was read with; any difference, or the open of
// another file, drops all of it (the file held open is closed once no Database
// opened on it is left). A remembered name is used for that one name only, and
// only while its file is there.
//
// What it never holds: results or rows as a query found them (every query finds
// and decodes its rows anew), the password an open was given (every open checks
// the one given against the header page), or anything of another file.
//
// Memory: at most 16 + 8 MB of pages and what is decoded of them, and the
// catalog, definitions and statements, some hundred kilobytes for a logbook.
//
// Threads: a cache, and every Database opened through it, are used by one
// thread at a time; nothing here takes a lock.
//
// Where the identity cannot see a rewrite: a file rewritten in place, to the
// same size, within one step of its timestamps.
// On vfat a modification time moves in steps of two seconds; elsewhere the
// kernel stamps a write with a coarse clock that moves once a tick (a few
// milliseconds), so two writes within one tick leave the same times. A run that
// opens the file between such writes goes on with what it kept from before: a
// query may then read old kept pages beside new ones, and give rows of the old
// file or fail as on a damaged one. The next run starts with an empty cache and
// reads the file afresh.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "jet/file_identity.h"

namespace jet {

class KnownFile;  // jet/known_file.h

class FileCache {
 public:
  FileCache();
  ~FileCache();
  FileCache(const FileCache&) = delete;
  FileCache& operator=(const FileCache&) = delete;

  // What the cache has done since it was made: for tests, and for a look at a run.
  struct Counters {
    std::uint64_t opens = 0;        // opens through the cache
    std::uint64_t recalled = 0;     // of those, opens that found the file known
    std::uint64_t names_found = 0;  // names remembered under another spelling
  };
  const Counters& counters() const { return counters_; }
  // The bytes of the file known that the kernel was asked to read ahead.
  std::uint64_t bytes_read_ahead() const;

  // The file `name` was last found as under another spelling, or nothing.
  std::optional<std::string> found_as(std::string_view name) const;
  // Remembers `file` as what `name` names, in place of any name before.
  void remember_found(std::string name, std::string file);
  // Drops the remembered name, once its file is gone.
  void forget_found();

 private:
  friend class Database;
  // What is known of the file `name` names, when it is the file known and held
  // open, as a look at the name (stat) shows; nullptr otherwise, and nothing is
  // dropped: the open then opens the file anew and calls recall.
  std::shared_ptr<KnownFile> recall_held(const std::string& name);
  // What is known of the file of this identity and these first bytes, as read
  // before unmasking; nullptr, and whatever was known is dropped, for another.
  std::shared_ptr<KnownFile> recall(const FileIdentity& identity, std::span<const std::uint8_t> header_bytes);
  // Makes `file` the one known, in place of any before.
  void remember(std::shared_ptr<KnownFile> file);

  std::shared_ptr<KnownFile> known_;
  std::string name_;        // empty: no name remembered
  std::string found_file_;  // what name_ was found as
  Counters counters_;
};

}  // namespace jet

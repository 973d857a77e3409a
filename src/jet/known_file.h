// SPDX-License-Identifier: GPL-3.0-or-later
// What a FileCache knows of one database file between opens: the header,
// the catalog's entries, table definitions, statements and the kept pages. The
// rule for all of it (what it keys on, when it goes, its bound) is the cache's,
// in file_cache.h.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "jet/catalog.h"
#include "jet/file_identity.h"
#include "jet/header.h"
#include "jet/page_file.h"
#include "jet/page_store.h"
#include "jet/read_ahead.h"
#include "jet/sql.h"
#include "jet/table_definition.h"

namespace jet {

struct StatementPlan;  // jet/query.h

class KnownFile {
 public:
  // Index pages and what is decoded of them; data pages. Data pages save only
  // a pread each, so they get half the room: with 16 MB the program's peak
  // memory under X passed 64 MB on a logbook of a million contacts.
  static constexpr std::size_t kMaxIndexPageBytes = 16 * 1024 * 1024;
  static constexpr std::size_t kMaxDataPageBytes = 8 * 1024 * 1024;

  // Of the file `file` opened and found of `header`; `header_bytes` are its
  // first bytes as read, before unmasking. The file stays open while known.
  KnownFile(const PageFile& file, std::vector<std::uint8_t> header_bytes, HeaderPage header);

  bool describes(const FileIdentity& identity, std::span<const std::uint8_t> header_bytes) const;

  // The name the file was opened by, its identity then, and the file held open.
  const std::string& name() const { return name_; }
  const FileIdentity& identity() const { return identity_; }
  const std::shared_ptr<const FileDescriptor>& descriptor() const { return descriptor_; }

  const HeaderPage& header() const { return header_; }
  PageStore& pages() { return pages_; }
  ReadAhead& read_ahead() { return read_ahead_; }

  const Catalog& catalog(const PageFile& file);
  // The user table of that name (without regard to case), local or linked.
  std::optional<CatalogTable> user_table(const PageFile& file, std::u16string_view name);
  std::shared_ptr<const TableDefinition> table_definition(const PageFile& file, const CatalogTable& table);

  // A statement parsed once for every text that fits its shape (see
  // sql::Shape), and planned against its table once a query has found the table.
  struct KnownStatement {
    sql::Shape shape;
    sql::SelectStatement parsed;
    std::shared_ptr<const StatementPlan> plan;
  };
  // The statement of a text, kept or parsed now, and the values this text gives
  // its conditions (in a buffer of this KnownFile's, until the next statement()).
  struct GivenStatement {
    std::shared_ptr<KnownStatement> known;
    std::span<const sql::Literal> values;
  };
  GivenStatement statement(std::u16string_view text);

 private:
  std::string name_;
  FileIdentity identity_;
  std::shared_ptr<const FileDescriptor> descriptor_;
  std::vector<std::uint8_t> header_bytes_;
  HeaderPage header_;
  std::optional<Catalog> catalog_;
  // By the name as the statement gave it; only tables that were found.
  std::vector<std::pair<std::u16string, CatalogTable>> tables_by_name_;
  std::unordered_map<std::uint32_t, std::shared_ptr<const TableDefinition>> definitions_;
  // The statements parsed last, newest first: a program runs few statements,
  // though maybe with other values each time.
  std::vector<std::shared_ptr<KnownStatement>> statements_;
  // The literals of the text given last and its conditions' values: buffers,
  // kept so that reading the next text's allocates nothing.
  std::vector<std::u16string> literals_;
  std::vector<sql::Literal> values_;
  PageStore pages_{kMaxIndexPageBytes, kMaxDataPageBytes};
  ReadAhead read_ahead_;
};

}  // namespace jet

// SPDX-License-Identifier: GPL-3.0-or-later
// One table, start to end. Rows are encoded and placed one at a time, so a
// generated table is never held in memory whole; index entries (key and row
// pointer) are collected on the way and turned into trees at the end. The map
// page holds, in order: owned pages, free-space pages, one map per index, and two
// per long-value column (owned and free).
#include "table_writer.h"

#include <algorithm>
#include <set>

#include "data_pages.h"
#include "index_tree.h"
#include "jet/format.h"
#include "row_encoder.h"
#include "table_definition.h"
#include "text_encoding.h"
#include "usage_map.h"

namespace jetwriter {

using namespace jet::format;
using index_page::kRowPointerSize;

// Checks the requested indexes and replaces column names with positions in layout.columns, which
// write_table uses to subscript both the layout and the row. The result is valid only for the
// layout it was resolved against.
std::vector<IndexSpec> resolve_indexes(const TableLayout& layout, const std::vector<Index>& indexes) {
  std::vector<IndexSpec> out;
  std::set<std::string> names;
  bool have_primary = false;
  for (const Index& index : indexes) {
    const std::string what = "table \"" + layout.name + "\", index \"" + index.name + "\"";
    if (index.name.empty()) throw WriteError("table \"" + layout.name + "\": an index has an empty name");
    if (utf8_to_utf16(index.name, what).size() > 64)
      throw WriteError(what + ": name is longer than 64 characters");
    if (!names.insert(index.name).second) throw WriteError(what + " is defined twice");
    // The column name must match byte for byte: "id" does not find a column called "ID".
    auto found = std::find_if(layout.columns.begin(), layout.columns.end(),
                              [&](const ColumnLayout& c) { return c.name == index.column; });
    if (found == layout.columns.end()) throw WriteError(what + ": no column \"" + index.column + "\"");
    if (!indexable(found->type_code)) {
      throw WriteError(
          what + ": column \"" + index.column +
          "\" cannot be indexed (indexes take Long Integer, Integer, Byte, Double and Date/Time columns)");
    }
    if (index.primary_key) {
      if (have_primary) throw WriteError(what + ": the table already has a primary key");
      have_primary = true;
    }
    // A primary key is marked unique even when the caller did not ask for it, so check_unique
    // covers it too.
    out.push_back(IndexSpec{index.name, static_cast<std::size_t>(found - layout.columns.begin()),
                            index.primary_key, index.primary_key || index.unique, index.descending});
  }
  return out;
}

// Only allocates. The definition's page number is needed from the first row on, as data and index
// pages are created with it, yet its contents are known only at the end of write_table.
TablePages reserve_table_pages(PageStore& store) {
  TablePages pages;
  pages.definition = store.allocate();
  pages.maps = store.allocate();
  return pages;
}

namespace {

// The row pointer that ends a leaf entry: the page's three bytes and the row, BE.
std::string row_pointer_bytes(const RowPointer& where) {
  std::string out(kRowPointerSize, '\0');
  // Big-endian order makes a byte-wise comparison of entries follow page number, then row. Page 5,
  // row 2 gives the bytes 00 00 05 02.
  put_u32_be(reinterpret_cast<std::uint8_t*>(out.data()), where.packed());
  return out;
}

// Expects sorted entries. The row pointer comes last in each entry, so equal keys end up side by
// side and comparing neighbours is enough.
void check_unique(const TableLayout& layout, const IndexSpec& spec, const std::vector<IndexEntry>& entries) {
  for (std::size_t k = 1; k < entries.size(); ++k) {
    const std::string& a = entries[k - 1].bytes;
    const std::string& b = entries[k].bytes;
    // Null entries are exempt, so a unique index may hold several of them. Primary keys never get
    // this far with a Null, as write_table refuses it earlier.
    const bool is_null = a.size() == 1 + kRowPointerSize;  // flag byte and row pointer only
    if (!is_null && a.size() == b.size() &&
        a.compare(0, a.size() - kRowPointerSize, b, 0, b.size() - kRowPointerSize) == 0) {
      // Equal keys are sorted by row pointer, not row number, so the two are put in order for the
      // message. Rows are numbered from 0 here and from 1 in the text: 0 and 4 are reported as 1
      // and 5.
      const auto [first, second] = std::minmax(entries[k - 1].row_number, entries[k].row_number);
      throw WriteError("table \"" + layout.name + "\", index \"" + spec.name + "\": rows " +
                       std::to_string(first + 1) + " and " + std::to_string(second + 1) +
                       " have the same key in column \"" + layout.columns[spec.column].name + "\"");
    }
  }
}

}  // namespace

// Takes pages from reserve_table_pages and indexes resolved against the same layout. row_at is
// called once per row in ascending order, and its reference must stay valid until the next call.
// An exception can leave pages already written in the store.
void write_table(PageStore& store, const TablePages& pages, const TableLayout& layout,
                 const std::vector<IndexSpec>& indexes, std::size_t row_count,
                 const std::function<const Row&(std::size_t)>& row_at) {
  // The limit keeps the later casts of row numbers and the row count to 32 bits lossless.
  if (row_count > 0x7FFFFFFF) throw WriteError("table \"" + layout.name + "\": too many rows");
  RowEncoder encoder(layout, store);
  RowPages data(store, pages.definition);
  std::vector<std::vector<IndexEntry>> entries(indexes.size());
  for (auto& list : entries) list.reserve(row_count);

  for (std::size_t r = 0; r < row_count; ++r) {
    const Row& row = row_at(r);
    const Bytes bytes = encoder.encode(row, r);
    // Checked before the row is placed, so a row with a Null primary key never reaches a data
    // page.
    for (std::size_t i = 0; i < indexes.size(); ++i) {
      if (indexes[i].primary_key && std::holds_alternative<Null>(row[indexes[i].column])) {
        throw WriteError(cell_context(layout, r, indexes[i].column) + ": a primary key cannot be Null");
      }
    }
    // The row has to be placed before its index entries can be built, because each entry ends with
    // the pointer returned here.
    const RowPointer where = data.place(bytes);
    const std::string pointer = row_pointer_bytes(where);
    for (std::size_t i = 0; i < indexes.size(); ++i) {
      std::string key =
          index_key(layout.columns[indexes[i].column], row[indexes[i].column], indexes[i].descending);
      key += pointer;
      // Null cells get an entry too, so each index ends up with exactly row_count entries.
      entries[i].push_back(IndexEntry{std::move(key), static_cast<std::uint32_t>(r)});
    }
  }

  RowPages map_rows(store, 0);
  map_rows.adopt(pages.maps);
  // Returns the packed pointer that the definition stores. Rows land on the map page in call
  // order, so moving a call changes the page's layout.
  auto add_map = [&](const std::vector<std::uint32_t>& listed) {
    return map_rows.place(usage_map_row(store, listed)).packed();
  };

  TableDefinition definition;
  definition.layout = &layout;
  definition.row_count = static_cast<std::uint32_t>(row_count);
  definition.owned_map = add_map(data.pages());
  // An empty list means that no data page is offered as having free space.
  definition.free_map = add_map({});

  for (std::size_t i = 0; i < indexes.size(); ++i) {
    auto& list = entries[i];
    // One ascending comparison serves both directions, because index_key was already given the
    // descending flag when it built the bytes.
    std::sort(list.begin(), list.end(),
              [](const IndexEntry& a, const IndexEntry& b) { return a.bytes < b.bytes; });
    // Must follow the sort, and comes before the tree so that a duplicate stops the work before
    // index pages are built.
    if (indexes[i].unique) check_unique(layout, indexes[i], list);
    const IndexTree tree = build_index_tree(store, pages.definition, list);
    // Swapping with an empty vector releases the memory, which clear() would keep, so the lists do
    // not all stay around while the remaining trees are built.
    std::vector<IndexEntry>().swap(list);
    IndexDefinition index;
    index.name = utf8_to_utf16(indexes[i].name, "index");
    index.column_number = layout.columns[indexes[i].column].number;
    index.descending = indexes[i].descending;
    index.flags = static_cast<std::uint8_t>(real_index_entry::kFlagAlways |
                                            (indexes[i].unique ? real_index_entry::kFlagUnique : 0) |
                                            (indexes[i].primary_key ? real_index_entry::kFlagRequired : 0));
    index.index_type =
        indexes[i].primary_key ? logical_index_entry::kPrimaryKey : logical_index_entry::kNormal;
    index.root_page = tree.root;
    index.entries = static_cast<std::uint32_t>(tree.entries);
    index.usage_map = add_map(tree.pages);
    definition.indexes.push_back(std::move(index));
  }
  for (std::size_t c = 0; c < layout.columns.size(); ++c) {
    if (!layout.columns[c].is_long_value()) continue;
    LongValueMaps maps;
    maps.column_number = layout.columns[c].number;
    // The encoder's page lists are complete only after the last row has been encoded, which is why
    // these maps cannot be written earlier.
    maps.owned_map = add_map(encoder.long_value_pages(c));
    maps.free_map = add_map({});
    definition.long_value_maps.push_back(maps);
  }
  // Comes last because the definition records the root pages and map pointers produced above.
  write_table_definition(store, pages.definition, definition);
}

}  // namespace jetwriter

// SPDX-License-Identifier: GPL-3.0-or-later
// Dumps a Jet database as JSON through the npm package mdb-reader, an independent
// reader the test suite compares our own reader and writer against.
//
//   node dump-mdb.mjs FILE [TABLE ...]
//
// Prints {"password", "creationDate", "tables": {name: {"columns": [{name, type}],
// "rowCount", "rows": [[value, ...], ...]}}}. Values keep their kind: null, numbers,
// booleans and text as JSON; dates as {"date": ISO text} (milliseconds, UTC);
// currency as {"currency": text}; binary as {"hex": text}.
import { readFileSync } from "node:fs";
import MDBReader from "mdb-reader";

function encode(value) {
  if (value === null || value === undefined) return null;
  if (value instanceof Date) return { date: value.toISOString() };
  if (Buffer.isBuffer(value)) return { hex: value.toString("hex") };
  if (typeof value === "bigint") return { bigint: value.toString() };
  return value;
}

const [file, ...wanted] = process.argv.slice(2);
if (!file) {
  process.stderr.write("usage: node dump-mdb.mjs FILE [TABLE ...]\n");
  process.exit(2);
}
try {
  const reader = new MDBReader(readFileSync(file));
  const names = wanted.length ? wanted : reader.getTableNames();
  const tables = {};
  for (const name of names) {
    const table = reader.getTable(name);
    const columns = table.getColumns().map((c) => ({ name: c.name, type: c.type }));
    const rows = table.getData().map((row) =>
      columns.map((c) => (c.type === "currency" && row[c.name] !== null
        ? { currency: row[c.name] }
        : encode(row[c.name]))));
    tables[name] = { columns, rowCount: table.rowCount, rows };
  }
  const created = reader.getCreationDate();
  process.stdout.write(JSON.stringify({
    password: reader.getPassword(),
    creationDate: created ? created.toISOString() : null,
    tables,
  }));
  process.stdout.write("\n");
} catch (error) {
  process.stderr.write(`dump-mdb: ${file}: ${error.message}\n`);
  process.exit(1);
}

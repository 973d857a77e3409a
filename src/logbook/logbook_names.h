// SPDX-License-Identifier: GPL-3.0-or-later
// The names by which a logbook is known, for the logbook layer and for the tools
// and tests that make logbooks. Plain ASCII text, so that code without Qt can
// use them too.
#pragma once

namespace logbook {

// A logbook is the file kLogbookFileStart + call sign + kLogbookFileEnd in its
// folder. The name is rebuilt with ".mdb" in lower case; the file on disk may be
// "....MDB" (logbook_file.h).
inline constexpr char kLogbookFileStart[] = "Rovudi Zoridi - ";
inline constexpr char kLogbookFileEnd[] = ".mdb";

// The one provider a connection string may name.
inline constexpr char kJetProvider[] = "Microsoft.Jet.OLEDB.4.0";

}  // namespace logbook

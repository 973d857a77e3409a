// SPDX-License-Identifier: GPL-3.0-or-later
// make_logbook: a realistic, reproducible logbook. "QSO - Master" holds the
// contacts, numbered 1..N in date order as a logging program numbers them;
// "Book - Varlo - Pemdu" credits contacts to the 3077 counties. Master rows are
// made on demand from (seed, row number), so a large logbook is never held in
// memory; the award table is small and is built whole. A private generator
// (splitmix64) keeps the bytes the same on every platform.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "logbook/logbook_names.h"
#include "make-logbook/logbook_generator.h"
#include "make-logbook/logbook_tables.h"

namespace logbook_maker {

using namespace jetwriter;  // the description of a database file

namespace {

// Builds the description of a whole logbook from a few options, with the random choices all
// derived from the seed. make_logbook checks the contact limit, then joins two tables made
// independently: the contacts, whose rows a MasterRows object computes when asked, and the award
// table, laid out at once. The two share no generator state, so changing the draws of one leaves
// the other as it was. They agree only on the QSO IDs 1..qsos, which award_rows credits without
// looking at a contact. Within one generator the order of draws matters: an added or removed draw
// changes those after it.
constexpr int kCounties = 3077;

// Each step can be undone modulo 2^64 (the multipliers are odd), so different inputs always give
// different outputs.
std::uint64_t mix(std::uint64_t x) {
  x += 0x9E3779B97F4A7C15ull;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}

class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}
  std::uint64_t next() { return mix(state_++ * 0x2545F4914F6CDD1Dull); }
  // 0 .. bound-1
  std::uint64_t below(std::uint64_t bound) { return bound == 0 ? 0 : next() % bound; }
  // Compares in tenths of a percent: chance(3) is true for draws 0..29 of 1000.
  bool chance(unsigned percent) { return below(1000) < percent * 10u; }
  bool permille(unsigned per_thousand) { return below(1000) < per_thousand; }
  template <typename T, std::size_t N>
  const T& pick(const std::array<T, N>& items) {
    // An entry listed twice is picked twice as often; an empty array has no element to return.
    return items[below(N)];
  }

 private:
  std::uint64_t state_;
};

struct Band {
  const char* name;
  double low_mhz;
  double high_mhz;
};
constexpr std::array<Band, 8> kBands{{{"160M", 1.800, 2.000},
                                      {"80M", 3.500, 4.000},
                                      {"40M", 7.000, 7.300},
                                      {"20M", 14.000, 14.350},
                                      {"17M", 18.068, 18.168},
                                      {"15M", 21.000, 21.450},
                                      {"12M", 24.890, 24.990},
                                      {"10M", 28.000, 29.700}}};
// SSB stands here twice, so it gets about two contacts in five.
constexpr std::array<const char*, 5> kModes{"SSB", "CW", "SSB", "FT8", "RTTY"};
constexpr std::array<const char*, 20> kStates{"AL", "AZ", "CA", "CO", "FL", "GA", "IA", "IL", "KS", "KY",
                                              "MI", "MN", "MO", "NC", "NE", "NY", "OH", "TX", "VA", "WI"};
constexpr std::array<const char*, 24> kCountyNames{
    "Adams",  "Brown",    "Clark",      "Clay",      "Crawford", "Douglas", "Franklin", "Grant",
    "Greene", "Hamilton", "Jackson",    "Jefferson", "Johnson",  "Lake",    "Lincoln",  "Madison",
    "Marion", "Monroe",   "Montgomery", "Morgan",    "Polk",     "Union",   "Warren",   "Washington"};
constexpr std::array<const char*, 24> kNames{"Al",  "Bob", "Carol", "Dave", "Ed",   "Fran", "Gus",  "Hal",
                                             "Ira", "Jan", "Ken",   "Lou",  "Mike", "Ned",  "Olga", "Pat",
                                             "Ray", "Sue", "Ted",   "Vic",  "Walt", "Zoë",  "José", "Åsa"};
constexpr std::array<const char*, 8> kShortComments{"Mobile at the county line",
                                                    "Thanks for the new one",
                                                    "QSB, weak at the end",
                                                    "Portable in the park",
                                                    "Big pileup",
                                                    "Second try",
                                                    "Line: 2 counties at once",
                                                    "Nice signal, 73"};

// Prefix, digit, one to three letters and perhaps a suffix: at most 2 + 1 + 3 + 2 = 8 characters,
// within the 15 of the Call column.
std::string call_sign(Random& random) {
  static constexpr std::array<const char*, 6> kPrefixes{"K", "N", "W", "AA", "KD", "WB"};
  std::string call = random.pick(kPrefixes);
  call += static_cast<char>('0' + random.below(10));
  const std::uint64_t letters = 1 + random.below(3);
  for (std::uint64_t i = 0; i < letters; ++i) call += static_cast<char>('A' + random.below(26));
  if (random.permille(20))
    call += "/M";
  else if (random.permille(10))
    call += "/P";
  return call;
}

// Adds whole sentences until the target is reached, so the text can run up to 26 characters past
// it (the longest sentence is 25, plus ". ").
std::string long_comment(Random& random, std::size_t target) {
  std::string text;
  while (text.size() < target) {
    text += random.pick(kShortComments);
    text += ". ";
  }
  return text;
}

// A row depends only on the seed, the count and its number, and the call operator changes no
// member, so rows can be made in any order, or twice, with the same result.
class MasterRows {
 public:
  MasterRows(std::uint64_t seed, std::size_t count) : seed_(seed), count_(count) {}

  void operator()(std::size_t number, Row& row) const {
    // Every row gets its own generator. The inner mix keeps nearby seeds apart: with a plain seed
    // ^ (number + 1), seed 1 with ID 2 and seed 2 with ID 1 would both start from 3.
    Random random(mix(seed_ ^ mix(number + 1)));
    const Band& band = random.pick(kBands);
    const std::string mode = random.pick(kModes);
    // Eighteen years of contacts, in QSO ID order; most logged as dates only.
    const double span_days = 18 * 365.25;
    const double start = date_time(2006, 1, 1).days;
    // Spreads the rows evenly over 6574.5 days and drops the fraction, so the day never goes back
    // as the number rises. Row 10000 of 20000 falls 3287 days after the start. The max keeps an
    // empty logbook from dividing by zero.
    double day = std::floor(start + span_days * static_cast<double>(number) /
                                        static_cast<double>(std::max<std::size_t>(count_, 1)));
    if (random.chance(15)) {
      // At most 1439 of 1440 minutes, so the added time never carries a contact into the next day.
      const double minutes = static_cast<double>(random.below(24 * 60));
      day += minutes / (24 * 60);
    }
    // Picks a point in the band and rounds it to four decimals of a MHz: a draw of 5000 on 20M
    // gives 14.000 + 0.350 * 0.5 = 14.175.
    const double frequency =
        std::round((band.low_mhz +
                    (band.high_mhz - band.low_mhz) * static_cast<double>(random.below(10000)) / 10000.0) *
                   10000.0) /
        10000.0;
    const std::string report = mode == "CW" || mode == "RTTY" ? "599" : mode == "FT8" ? "-10" : "59";

    // The cells follow the column order of master_rows: three from master_table, then nine added
    // there. All twelve are assigned below, so nothing stays from an earlier use of the same Row.
    row.resize(12);
    row[0] = static_cast<std::int64_t>(number + 1);
    row[1] = call_sign(random);
    row[2] = DateTime{day};
    row[3] = std::string(band.name);
    row[4] = mode;
    row[5] = frequency;
    // The two reports are blanked by separate draws, so one can be Null while the other is set.
    row[6] = random.chance(3) ? Cell{Null{}} : Cell{report};
    row[7] = random.chance(3) ? Cell{Null{}} : Cell{report};
    row[8] = random.chance(4) ? Cell{Null{}} : Cell{std::string(random.pick(kStates))};
    row[9] = random.chance(4) ? Cell{Null{}} : Cell{std::string(random.pick(kCountyNames))};
    row[10] = random.chance(20) ? Cell{Null{}} : Cell{std::string(random.pick(kNames))};
    // One draw sets the kind of comment. In 20000 rows, about 17000 are Null, 2400 short, 560 of
    // some 100 to 1000 characters and 40 of 4500 or more.
    const std::uint64_t comment = random.below(1000);
    if (comment < 850)
      row[11] = Null{};
    else if (comment < 970)
      row[11] = std::string(random.pick(kShortComments));
    else if (comment < 998)
      row[11] = long_comment(random, 100 + random.below(900));  // beside the row
    else
      row[11] = long_comment(random, 4500 + random.below(6000));  // a chain of pieces
  }

 private:
  std::uint64_t seed_;
  // Only the date depends on it: in a larger logbook the same row number keeps its call, band and
  // comment but moves to an earlier day.
  std::size_t count_;
};

// The program's three columns first, then what a logging program keeps beside them.
Table master_rows(const LogbookOptions& options) {
  Table table = master_table();
  // A column added or moved here needs the same change to the row indexes in MasterRows.
  table.columns.insert(table.columns.end(), {{"Band", Type::Text, 10},
                                             {"Mode", Type::Text, 10},
                                             {"Frequency", Type::Double},
                                             {"RST Sent", Type::Text, 5},
                                             {"RST Rcvd", Type::Text, 5},
                                             {"State", Type::Text, 2},
                                             {"County", Type::Text, 40},
                                             {"Name", Type::Text, 40},
                                             {"Comment", Type::Memo}});
  table.indexes.push_back({"Date", "Date"});
  table.generated_rows = options.qsos;
  // The count given here must equal generated_rows, or the dates would not fill the eighteen
  // years.
  table.generate = MasterRows(options.seed, options.qsos);
  return table;
}

// Works in stages: choose the counties, draw the contact IDs, decide how many credits each county
// gets, then deal the IDs out into rows.
Table award_rows(const LogbookOptions& options) {
  Random random(mix(options.seed) ^ 0xA3A3A3A3ull);
  // Which counties have a row, and which of those can take credits.
  std::vector<int> with_row;
  std::vector<int> crediting;
  for (int county = 1; county <= kCounties; ++county) {
    // A single roll settles both questions: 0..3 no row, 4..6 a row without credits, 7..99 a row
    // that can take them. That leaves about 2860 crediting counties, with room for some 14300
    // credits.
    const std::uint64_t roll = random.below(100);
    if (roll < 4) continue;  // no row at all
    with_row.push_back(county);
    if (roll >= 7) crediting.push_back(county);  // 3 in 100 rows stay all Null
  }
  // This check also keeps the loop that hands out the remaining credits from running out of open
  // counties.
  if (options.credited > 5 * crediting.size()) {
    throw WriteError("cannot credit " + std::to_string(options.credited) + " contacts: at most " +
                     std::to_string(5 * crediting.size()) + " fit in the award table");
  }
  // Keeps the partial shuffle below inside the ID list.
  if (options.credited > options.qsos) {
    throw WriteError("cannot credit " + std::to_string(options.credited) + " contacts out of " +
                     std::to_string(options.qsos));
  }
  // Distinct QSO IDs, drawn by a partial shuffle of 1..N.
  std::vector<std::int64_t> ids(options.qsos);
  for (std::size_t i = 0; i < ids.size(); ++i) ids[i] = static_cast<std::int64_t>(i + 1);
  // Step i swaps in one of the IDs not yet drawn, so the first `credited` entries are distinct and
  // the rest are not used.
  for (std::size_t i = 0; i < options.credited; ++i) std::swap(ids[i], ids[i + random.below(ids.size() - i)]);

  // One credit for as many counties as possible, then the rest at random, at most 5 each.
  std::vector<int> counts(kCounties + 1, 0);
  std::vector<int> order = crediting;
  // Written as i + 1 < size because size() - 1 would wrap around for an empty list.
  for (std::size_t i = 0; i + 1 < order.size(); ++i)
    std::swap(order[i], order[i + random.below(order.size() - i)]);
  std::size_t remaining = options.credited;
  for (int county : order) {
    if (remaining == 0) break;
    counts[county] = 1;
    --remaining;
  }
  std::vector<int> open = order;
  while (remaining > 0) {
    const std::size_t k = random.below(open.size());
    // A county leaves the list at its fifth credit. The last entry takes its place, which is cheap
    // and harmless as the order of `open` has no meaning.
    if (++counts[open[k]] == 5) {
      open[k] = open.back();
      open.pop_back();
    }
    --remaining;
  }

  Table table = award_table();
  std::size_t next_id = 0;
  for (int county : with_row) {
    // COUNTY ID and five slots; a slot without a credit stays Null.
    Row row(6, Null{});
    row[0] = static_cast<std::int64_t>(county);
    const int count = counts[county];
    // Now and then a credit sits after an empty slot.
    const int first_slot = count < 5 && random.chance(2) ? 2 : 1;
    // Starting at slot 2 is allowed only below five credits: four then fill slots 2..5, while five
    // would need a sixth. The counts add up to `credited`, so next_id stays within the shuffled
    // IDs.
    for (int c = 0; c < count; ++c) row[static_cast<std::size_t>(first_slot + c)] = ids[next_id++];
    table.rows.push_back(std::move(row));
  }
  return table;
}

}  // namespace

// Puts the call in as it is; the command line checks it with valid_call first.
std::string logbook_file_name(std::string_view call) {
  return logbook::kLogbookFileStart + std::string(call) + logbook::kLogbookFileEnd;
}

Description make_logbook(const LogbookOptions& options) {
  // Checked before any table is built, as award_rows holds one 8-byte ID per contact, 16 MB at
  // this limit.
  if (options.qsos > 2000000) throw WriteError("at most 2,000,000 contacts");
  Description description;
  description.password = options.password;
  description.tables.push_back(master_rows(options));
  description.tables.push_back(award_rows(options));
  return description;
}

}  // namespace logbook_maker

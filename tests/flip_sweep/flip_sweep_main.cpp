// SPDX-License-Identifier: GPL-3.0-or-later
// flip_sweep: how the county sweep meets a damaged logbook.
//
//   flip_sweep --logbook FILE [--password-file FILE] --work DIR [--jobs N]
//              [--random N] [--seed N] [--bits-per-field N] [--csv FILE] [--timeout S] [--plan]
//              [--flips CSV]
//
// Makes flipped copies of the undamaged logbook FILE and runs the whole sweep
// over each, as the program runs it without its window, in a child process of
// its own: N random single-byte flips in the pages a sweep reaches, and every
// single-bit flip of every structure byte (at most N of each field with
// --bits-per-field; 0, the default, means all). Each run ends one way:
//   harmless    the extract is the undamaged file's, byte for byte
//   refused     the sweep failed with a "Damaged database" message (or another
//               message: "refused, other"), and the earlier extract is as it was
//   wrong       the sweep succeeded with another extract: what must never happen
//   died        a crash, a hang (no end within the time limit) or a sanitizer report
//   lost        the sweep failed and the earlier extract is not as it was
// and prints a table of the outcomes by the field of the byte flipped (see
// byte_map.h). --csv writes every flip and its outcome; --plan prints how many
// flips of each field there would be and runs none; --flips takes the flips of
// an earlier run's CSV (its page, offset, mask and random columns) instead of
// choosing them, to sweep the same flips over another build. DIR should be on a
// memory file system: each run writes the extract there. Exits 1 when a flip
// killed the sweep or lost the earlier extract.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "byte_map.h"
#include "extract/county_sweep.h"
#include "jet/format.h"
#include "logbook/logbook_db.h"

namespace {

namespace fs = std::filesystem;
using flip_sweep::ByteClass;
using flip_sweep::Field;

// A child that a sanitizer stopped exits with this (the script sets it).
constexpr int kSanitizerExit = 86;
const std::string kEarlierExtract = "the earlier extract, to be kept\n";

class BlindDisplay : public extract::SweepDisplay {
 public:
  void SetVersionCaption(const QString&) override {}
  void SetCountCaption(const QString&, bool) override {}
  void ShowCount() override {}
  void SetOutputCaption(const QString&) override {}
  void ShowOutput() override {}
  void ShowFinish() override {}
  void ProcessPendingEvents() override {}
  bool StopRequested() const override { return false; }
};

struct Flip {
  std::size_t offset = 0;  // in the file
  std::uint8_t mask = 0;   // XORed into the byte
  bool random = false;
};

enum class Outcome { Harmless, Refused, RefusedOther, Wrong, Died, Lost, Count };
constexpr const char* kOutcomeNames[] = {"harmless", "refused", "refused, other", "wrong", "died", "lost"};

struct Options {
  fs::path logbook;
  std::string password;
  fs::path work;
  unsigned jobs = 4;
  std::size_t random = 0;
  std::uint64_t seed = 1;
  std::size_t bits_per_field = 0;
  fs::path csv;
  unsigned timeout = 60;
  bool plan = false;  // print the flips' count by field, run none
  fs::path flips;     // an earlier run's CSV, whose flips to make
};

std::string read_text(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void write_text(const fs::path& file, const std::string& text) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << text;
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

// One folder per job, holding a copy of the logbook that each flip changes in place.
struct Slot {
  fs::path folder;
  fs::path logbook;
  int fd = -1;
  pid_t child = 0;
  std::size_t flip = 0;
};

// The child: one whole sweep over the slot's logbook. Never returns.
[[noreturn]] void run_sweep(const Slot& slot, const Options& options) {
  ::alarm(options.timeout);
  int status = 0;
  try {
    Common::DataFolder = QString::fromStdString(slot.folder.string() + "/");
    const std::string name = slot.logbook.stem().string();
    Common::CallSign = QString::fromStdString(name.substr(name.rfind(' ') + 1));
    Common::SetDatabasePassword(QString::fromStdString(options.password));
    BlindDisplay display;
    extract::CountySweep sweep(display);
    sweep.ExtractCounties();
    sweep.CloseExtractFile();
  } catch (const std::exception& error) {
    write_text(slot.folder / "message", error.what());
    status = 1;
  } catch (...) {
    write_text(slot.folder / "message", "an exception of unknown type");
    status = 1;
  }
  std::fflush(nullptr);
  ::_exit(status);
}

struct Result {
  Outcome outcome = Outcome::Died;
  std::string message;
};

Result judge(const Slot& slot, int status, const std::string& true_extract) {
  Result result;
  const fs::path extract = slot.folder / extract::kExtractFileName;
  if (WIFSIGNALED(status)) {
    result.message = WTERMSIG(status) == SIGALRM ? "no end within the time limit"
                                                 : "killed by signal " + std::to_string(WTERMSIG(status));
    return result;
  }
  const int code = WEXITSTATUS(status);
  if (code == 0) {
    result.outcome = read_text(extract) == true_extract ? Outcome::Harmless : Outcome::Wrong;
    return result;
  }
  if (code != 1) {
    result.message = code == kSanitizerExit ? "sanitizer report" : "exit status " + std::to_string(code);
    return result;
  }
  result.message = read_text(slot.folder / "message");
  if (read_text(extract) != kEarlierExtract) {
    result.outcome = Outcome::Lost;
  } else {
    result.outcome = result.message.find("Damaged database") != std::string::npos ? Outcome::Refused
                                                                                  : Outcome::RefusedOther;
  }
  return result;
}

void set_byte(const Slot& slot, std::size_t offset, std::uint8_t byte) {
  if (::pwrite(slot.fd, &byte, 1, static_cast<off_t>(offset)) != 1)
    throw std::runtime_error("cannot write " + slot.logbook.string());
}

// The flips of an earlier run's CSV: its first four columns.
std::vector<Flip> read_flips(const fs::path& csv, std::size_t file_size) {
  std::ifstream in(csv);
  std::string line;
  std::getline(in, line);  // the header
  std::vector<Flip> flips;
  while (std::getline(in, line)) {
    unsigned long page = 0, offset = 0, mask = 0, random = 0;
    if (std::sscanf(line.c_str(), "%lu,%lu,%lu,%lu", &page, &offset, &mask, &random) != 4 || mask == 0 ||
        mask > 255 || offset >= jet::kPageSize || page * jet::kPageSize >= file_size) {
      throw std::runtime_error("not a flip of this logbook in " + csv.string() + ": " + line);
    }
    flips.push_back(Flip{page * jet::kPageSize + offset, static_cast<std::uint8_t>(mask), random != 0});
  }
  return flips;
}

std::vector<Flip> choose_flips(const flip_sweep::ByteMap& map, const Options& options) {
  if (!options.flips.empty()) return read_flips(options.flips, map.fields.size());
  std::vector<Flip> flips;
  std::mt19937_64 random(options.seed);
  for (std::size_t i = 0; i < options.random; ++i) {
    const std::uint32_t page = map.reached_pages[random() % map.reached_pages.size()];
    flips.push_back(Flip{page * jet::kPageSize + random() % jet::kPageSize,
                         static_cast<std::uint8_t>(1 + random() % 255), true});
  }
  std::map<Field, std::vector<std::size_t>> by_field;
  for (std::size_t at = 0; at < map.fields.size(); ++at) {
    if (flip_sweep::field_class(map.fields[at]) == ByteClass::Structure)
      by_field[map.fields[at]].push_back(at);
  }
  for (auto& [field, bytes] : by_field) {
    std::vector<Flip> bits;
    for (const std::size_t at : bytes) {
      for (int bit = 0; bit < 8; ++bit) bits.push_back(Flip{at, static_cast<std::uint8_t>(1u << bit), false});
    }
    if (options.bits_per_field != 0 && bits.size() > options.bits_per_field) {
      std::shuffle(bits.begin(), bits.end(), random);
      bits.resize(options.bits_per_field);
    }
    flips.insert(flips.end(), bits.begin(), bits.end());
  }
  return flips;
}

// The sweep of the undamaged logbook, run as every flip's is.
std::string true_extract(Slot& slot, const Options& options) {
  write_text(slot.folder / extract::kExtractFileName, kEarlierExtract);
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child == 0) run_sweep(slot, options);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    throw std::runtime_error("the sweep of the undamaged logbook failed: " +
                             read_text(slot.folder / "message"));
  }
  return read_text(slot.folder / extract::kExtractFileName);
}

struct Tally {
  std::array<std::size_t, static_cast<std::size_t>(Outcome::Count)> outcomes{};
  std::size_t flips = 0;
  std::string example;  // a message of a refused flip
};

void print_table(const std::map<std::pair<int, Field>, Tally>& tallies) {
  std::printf("| flipped | class | flips | harmless | refused | refused, other | wrong | died | lost |\n");
  std::printf("|---|---|---:|---:|---:|---:|---:|---:|---:|\n");
  std::map<ByteClass, Tally> totals;
  for (const auto& [key, tally] : tallies) {
    const ByteClass byte_class = flip_sweep::field_class(key.second);
    std::printf("| %s%s | %s | %zu", key.first ? "" : "random: ", flip_sweep::field_name(key.second),
                flip_sweep::class_name(byte_class), tally.flips);
    for (const std::size_t n : tally.outcomes) std::printf(" | %zu", n);
    std::printf(" |\n");
    if (key.first == 0) continue;
    Tally& total = totals[byte_class];
    total.flips += tally.flips;
    for (std::size_t i = 0; i < total.outcomes.size(); ++i) total.outcomes[i] += tally.outcomes[i];
  }
  for (const auto& [byte_class, tally] : totals) {
    std::printf("| **bit flips of %s bytes** | | %zu", flip_sweep::class_name(byte_class), tally.flips);
    for (const std::size_t n : tally.outcomes) std::printf(" | %zu", n);
    std::printf(" |\n");
  }
}

std::string csv_text(std::string text) {
  std::replace(text.begin(), text.end(), '\n', ' ');
  std::string quoted = "\"";
  for (const char c : text.substr(0, 300)) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

int sweep(const Options& options) {
  const flip_sweep::ByteMap map = flip_sweep::map_logbook(options.logbook);
  const std::vector<Flip> flips = choose_flips(map, options);
  const std::string pristine = read_text(options.logbook);
  if (options.plan) {
    std::map<Field, std::size_t> counts;
    for (const Flip& flip : flips) ++counts[flip_sweep::flipped_field(map, flip.offset, flip.mask)];
    for (const auto& [field, n] : counts) std::printf("%8zu  %s\n", n, flip_sweep::field_name(field));
    std::printf("%8zu  in all, over %zu pages\n", flips.size(), map.reached_pages.size());
    return 0;
  }

  std::vector<Slot> job_slots(options.jobs);
  for (std::size_t i = 0; i < job_slots.size(); ++i) {
    Slot& slot = job_slots[i];
    slot.folder = options.work / std::to_string(i);
    fs::create_directories(slot.folder);
    slot.logbook = slot.folder / options.logbook.filename();
    write_text(slot.logbook, pristine);
    slot.fd = ::open(slot.logbook.c_str(), O_WRONLY | O_CLOEXEC);
    if (slot.fd < 0) throw std::runtime_error("cannot open " + slot.logbook.string());
  }
  const std::string expected = true_extract(job_slots[0], options);
  std::fprintf(stderr, "flip_sweep: %zu flips over %zu pages, %u at a time\n", flips.size(),
               map.reached_pages.size(), options.jobs);

  std::ofstream csv;
  if (!options.csv.empty()) {
    csv.open(options.csv);
    csv << "page,offset,mask,random,field,class,table,outcome,message\n";
  }
  std::map<std::pair<int, Field>, Tally> tallies;
  std::size_t next = 0;
  std::size_t done = 0;
  std::size_t running = 0;
  while (done < flips.size()) {
    for (Slot& slot : job_slots) {
      if (slot.child != 0 || next >= flips.size()) continue;
      slot.flip = next++;
      const Flip& flip = flips[slot.flip];
      set_byte(slot, flip.offset, static_cast<std::uint8_t>(pristine[flip.offset] ^ flip.mask));
      write_text(slot.folder / extract::kExtractFileName, kEarlierExtract);
      std::fflush(nullptr);
      slot.child = ::fork();
      if (slot.child < 0) throw std::runtime_error("fork failed");
      if (slot.child == 0) run_sweep(slot, options);
      ++running;
    }
    int status = 0;
    const pid_t ended = ::waitpid(-1, &status, 0);
    if (ended < 0) throw std::runtime_error("waitpid failed");
    for (Slot& slot : job_slots) {
      if (slot.child != ended) continue;
      slot.child = 0;
      --running;
      ++done;
      const Flip& flip = flips[slot.flip];
      const Result result = judge(slot, status, expected);
      set_byte(slot, flip.offset, static_cast<std::uint8_t>(pristine[flip.offset]));
      const Field field = flip_sweep::flipped_field(map, flip.offset, flip.mask);
      Tally& tally = tallies[{flip.random ? 0 : 1, field}];
      ++tally.flips;
      ++tally.outcomes[static_cast<std::size_t>(result.outcome)];
      if (csv.is_open()) {
        csv << flip.offset / jet::kPageSize << ',' << flip.offset % jet::kPageSize << ','
            << static_cast<int>(flip.mask) << ',' << (flip.random ? 1 : 0) << ','
            << csv_text(flip_sweep::field_name(field)) << ','
            << csv_text(flip_sweep::class_name(flip_sweep::field_class(field))) << ','
            << flip_sweep::table_name(map.table[flip.offset]) << ','
            << csv_text(kOutcomeNames[static_cast<std::size_t>(result.outcome)]) << ','
            << csv_text(result.message) << '\n';
      }
      if (done % 1000 == 0) std::fprintf(stderr, "flip_sweep: %zu of %zu\n", done, flips.size());
    }
  }
  print_table(tallies);
  for (Slot& slot : job_slots) ::close(slot.fd);
  std::size_t never = 0;
  for (const auto& [key, tally] : tallies) {
    never += tally.outcomes[static_cast<std::size_t>(Outcome::Died)] +
             tally.outcomes[static_cast<std::size_t>(Outcome::Lost)];
  }
  if (never != 0)
    std::fprintf(stderr, "flip_sweep: %zu flips killed the sweep or lost the earlier extract\n", never);
  return never == 0 ? 0 : 1;
}

Options parse(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string name = argv[i];
    if (name == "--plan") {
      options.plan = true;
      continue;
    }
    if (i + 1 >= argc) throw std::invalid_argument("option " + name + " needs a value");
    const std::string value = argv[++i];
    if (name == "--logbook")
      options.logbook = value;
    else if (name == "--password-file")
      options.password = QString::fromUtf8(read_text(value)).trimmed().toStdString();
    else if (name == "--work")
      options.work = value;
    else if (name == "--jobs")
      options.jobs = static_cast<unsigned>(std::max(1, std::stoi(value)));
    else if (name == "--random")
      options.random = std::stoull(value);
    else if (name == "--seed")
      options.seed = std::stoull(value);
    else if (name == "--bits-per-field")
      options.bits_per_field = std::stoull(value);
    else if (name == "--csv")
      options.csv = value;
    else if (name == "--timeout")
      options.timeout = static_cast<unsigned>(std::stoul(value));
    else if (name == "--flips")
      options.flips = value;
    else
      throw std::invalid_argument("unknown option " + name);
  }
  if (options.logbook.empty() || options.work.empty())
    throw std::invalid_argument("--logbook and --work are needed");
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  int qt_argc = 1;
  QCoreApplication app(qt_argc, argv);
  try {
    return sweep(parse(argc, argv));
  } catch (const std::invalid_argument& error) {
    std::fprintf(stderr, "flip_sweep: %s\nusage: see the head of tests/flip_sweep/flip_sweep_main.cpp\n",
                 error.what());
    return 2;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "flip_sweep: %s\n", error.what());
    return 1;
  }
}

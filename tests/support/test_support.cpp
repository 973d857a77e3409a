// SPDX-License-Identifier: GPL-3.0-or-later
// Shared test helpers: paths of the samples and the oracles, temporary folders,
// and running a command without a shell to read what it prints.
#include "test_support.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <utility>

// Wraps outside programs and scratch storage for the tests. run_command spawns a child joined to
// this process by three pipes, exchanges data in one poll loop, reaps the child and returns a
// CommandResult. mdb_reader_dump and mdb_export build on it but treat failure differently: the
// first throws on a nonzero exit, the second leaves the status to its caller. TempDir and
// SmallFileSystem tie a folder and a mount to an object's lifetime, so a mount placed inside a
// TempDir has to be destroyed before that TempDir.
extern char** environ;

namespace test_support {

namespace fs = std::filesystem;

fs::path samples_dir() {
  // Read at each call; when set, it wins over the compiled-in macro of the same name.
  if (const char* overridden = std::getenv("VP_SAMPLES_DIR")) return overridden;
  return VP_SAMPLES_DIR;
}

fs::path sample(const std::string& name) { return samples_dir() / "jet4" / name; }

fs::path build_dir() { return VP_BUILD_DIR; }

TempDir::TempDir() {
  std::string pattern = (fs::temp_directory_path() / "vp-test-XXXXXX").string();
  // mkdtemp overwrites the X's in place, hence the mutable string, and path_ takes the finished
  // name.
  if (!mkdtemp(pattern.data()))
    throw std::runtime_error("cannot create a temporary folder: " + std::string(std::strerror(errno)));
  path_ = pattern;
}

SmallFileSystem::SmallFileSystem(const fs::path& at, int kilobytes)
    : at_(at), options_("size=" + std::to_string(kilobytes) + "k") {
  fs::create_directories(at_);
  // A failed mount is only recorded, not thrown. options_ is kept because the remount in
  // MakeReadOnly passes the same size again.
  mounted_ = ::mount("tmpfs", at_.c_str(), "tmpfs", 0, options_.c_str()) == 0;
}

SmallFileSystem::~SmallFileSystem() {
  // MNT_DETACH lets the unmount succeed even while a file in it is still open.
  if (mounted_) ::umount2(at_.c_str(), MNT_DETACH);
}

bool SmallFileSystem::MakeReadOnly() {
  return mounted_ && ::mount("tmpfs", at_.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, options_.c_str()) == 0;
}

TempDir::~TempDir() {
  // File system errors land here, since an exception leaving a destructor would end the test
  // program. The walk below reaches a folder before its contents, so the folder gets its
  // permissions before increment descends into it.
  std::error_code ignored;
  // Tests may leave read-only files behind; make them removable first.
  for (auto it = fs::recursive_directory_iterator(path_, ignored); it != fs::recursive_directory_iterator();
       it.increment(ignored))
    fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
  fs::remove_all(path_, ignored);
}

namespace {

// Closes a pipe end when it goes out of scope.
struct Fd {
  int fd = -1;
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
  void reset() {
    if (fd >= 0) ::close(fd);
    // Keeps the destructor from closing the number again, when it may already belong to another
    // file.
    fd = -1;
  }
};

void make_pipe(Fd& read_end, Fd& write_end) {
  int fds[2];
  // O_CLOEXEC keeps the original ends out of the child. Otherwise it would hold the write end of
  // its own input and never see the end of it. The dup2 copies on 0, 1 and 2 do not carry the
  // flag.
  if (::pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
  read_end.fd = fds[0];
  write_end.fd = fds[1];
}

}  // namespace

CommandResult run_command(const std::vector<std::string>& argv, const std::string& input,
                          const std::vector<std::string>& environment) {
  if (argv.empty()) throw std::invalid_argument("run_command: no program");
  Fd in_r, in_w, out_r, out_w, err_r, err_w;
  make_pipe(in_r, in_w);
  make_pipe(out_r, out_w);
  make_pipe(err_r, err_w);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in_r.fd, 0);
  posix_spawn_file_actions_adddup2(&actions, out_w.fd, 1);
  posix_spawn_file_actions_adddup2(&actions, err_w.fd, 2);

  std::vector<char*> args;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  std::vector<std::string> env_storage;
  for (char** e = environ; *e; ++e) env_storage.emplace_back(*e);
  for (const auto& e : environment) {
    // The name keeps its '=', so "LC_ALL=C" replaces an inherited "LC_ALL=..." but leaves longer
    // names with the same start alone.
    const auto name = e.substr(0, e.find('=') + 1);
    std::erase_if(env_storage, [&](const std::string& s) { return s.rfind(name, 0) == 0; });
    env_storage.push_back(e);
  }
  std::vector<char*> env;
  // Pointers are taken only once env_storage is complete, because growing the vector can move its
  // strings.
  for (auto& e : env_storage) env.push_back(e.data());
  env.push_back(nullptr);

  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), env.data());
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawnp returns the error number instead of setting errno.
  if (spawned != 0) throw std::runtime_error("cannot start " + argv[0] + ": " + std::strerror(spawned));
  in_r.reset();
  // While this process holds a write end, the matching read end never reports end of file and the
  // loop below would not finish.
  out_w.reset();
  err_w.reset();

  CommandResult result;
  std::size_t written = 0;
  if (input.empty()) in_w.reset();
  std::array<pollfd, 3> fds{};
  // Both outputs are drained in one loop, so a child filling one pipe is not stuck while the other
  // is being read. A closed end leaves -1 in its slot, which poll ignores.
  while (out_r.fd >= 0 || err_r.fd >= 0) {
    int n = 0;
    fds[n++] = {out_r.fd, POLLIN, 0};
    fds[n++] = {err_r.fd, POLLIN, 0};
    fds[n++] = {in_w.fd, POLLOUT, 0};
    if (::poll(fds.data(), n, -1) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    char buffer[65536];
    auto drain = [&](Fd& fd, short revents, std::string& into) {
      // A hang-up can arrive with data still in the pipe, so it leads to a read too; only a read
      // of zero or a real error closes the end.
      if (fd.fd < 0 || !(revents & (POLLIN | POLLHUP | POLLERR))) return;
      const ssize_t got = ::read(fd.fd, buffer, sizeof buffer);
      if (got > 0)
        into.append(buffer, static_cast<std::size_t>(got));
      else if (got == 0 || errno != EINTR)
        fd.reset();
    };
    drain(out_r, fds[0].revents, result.out);
    drain(err_r, fds[1].revents, result.err);
    if (in_w.fd >= 0 && (fds[2].revents & (POLLOUT | POLLERR | POLLHUP))) {
      const ssize_t put = ::write(in_w.fd, input.data() + written, input.size() - written);
      if (put > 0) written += static_cast<std::size_t>(put);
      if (put < 0 || written == input.size()) in_w.reset();
    }
  }
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  result.exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

nlohmann::json mdb_reader_dump(const fs::path& file, const std::vector<std::string>& tables) {
  std::vector<std::string> argv{"node", std::string(VP_ORACLE_DIR) + "/dump-mdb.mjs", file.string()};
  argv.insert(argv.end(), tables.begin(), tables.end());
  const auto result = run_command(argv);
  if (result.exit_status != 0)
    throw std::runtime_error("mdb-reader failed on " + file.string() + ": " + result.err);
  return nlohmann::json::parse(result.out);
}

CommandResult mdb_export(const fs::path& file, const std::string& table) {
  return run_command({"mdb-export", "-0", "NULL", "-D", "%Y-%m-%d %H:%M:%S", "-T", "%Y-%m-%d %H:%M:%S",
                      file.string(), table},
                     {}, {"LC_ALL=C"});
}

std::vector<CsvRecord> parse_csv(std::string_view text) {
  std::vector<CsvRecord> records;
  CsvRecord record;
  CsvField field;
  bool in_quotes = false;
  // True once the current record has consumed a character, so text without a final line break
  // still yields its last record, while a final line break adds no empty one.
  bool record_open = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    record_open = true;
    if (in_quotes) {
      // A doubled quote stands for one: "a""b" becomes a"b, with quoted set.
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
        field.text += '"';
        ++i;
      } else if (c == '"') {
        in_quotes = false;
      } else {
        field.text += c;
      }
    } else if (c == '"') {
      in_quotes = field.quoted = true;
    } else if (c == ',') {
      // The exchange leaves a fresh field behind, so neither text nor the quoted flag carries over
      // to the next one.
      record.push_back(std::exchange(field, {}));
    } else if (c == '\n') {
      record.push_back(std::exchange(field, {}));
      records.push_back(std::exchange(record, {}));
      record_open = false;
    } else if (c != '\r') {
      field.text += c;
    }
  }
  if (record_open) {
    record.push_back(std::move(field));
    records.push_back(std::move(record));
  }
  return records;
}

std::string read_file(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  std::ostringstream content;
  // An empty file inserts nothing and merely sets a fail flag on content, so the result is an
  // empty string.
  content << in.rdbuf();
  return content.str();
}

}  // namespace test_support

// Linux: the snapshot is read from the proc file system, one directory per process.
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <string_view>

#include "system/proc_stat_linux.h"
#include "system/process_snapshot_linux.h"
#include "system/unique_fd_linux.h"

namespace {

constexpr std::string_view kDeletedSuffix = " (deleted)";

// The whole name must be digits, fit 32 bits and not be 0: "1234" gives 1234, while "self", "12a"
// and "4294967296" give nothing.
std::optional<std::uint32_t> ProcessNumber(std::string_view name) {
  std::uint32_t number = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
  if (error != std::errc() || end != name.data() + name.size() || number == 0) return std::nullopt;
  return number;
}

std::vector<std::uint32_t> AscendingProcessNumbers(int root) {
  std::vector<std::uint32_t> numbers;
  // closedir also closes the descriptor under the stream, so the stream gets a duplicate and root
  // stays open for the reads that follow.
  DIR* directory = fdopendir(dup(root));
  if (directory == nullptr) return numbers;
  while (const dirent* item = readdir(directory)) {
    if (const auto number = ProcessNumber(item->d_name)) numbers.push_back(*number);
  }
  closedir(directory);
  // readdir promises no order. Sorting the numbers, not their text, puts 9 before 10.
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}

// The first 4 KiB of a file, in one read: the whole of a stat line, and more than the first
// word of a command line.
std::string ReadStart(int root, const std::string& path) {
  const UniqueFd file(openat(root, path.c_str(), O_RDONLY | O_CLOEXEC));
  if (!file) return {};
  char buffer[4096];
  const ssize_t count = read(file.get(), buffer, sizeof buffer);
  // A failed read (-1) and an empty file (0) both give an empty string, so callers cannot tell
  // them apart.
  return count > 0 ? std::string(buffer, static_cast<std::size_t>(count)) : std::string();
}

std::string ReadLink(int root, const std::string& path) {
  char buffer[4096];
  // readlinkat writes no terminating null, so the text must be built from the returned length.
  const ssize_t length = readlinkat(root, path.c_str(), buffer, sizeof buffer);
  return length > 0 ? std::string(buffer, static_cast<std::size_t>(length)) : std::string();
}

// Without a slash, rfind gives npos and npos + 1 wraps to 0, which keeps the whole path; a path
// ending in a slash gives an empty name.
std::string_view BaseName(std::string_view path) { return path.substr(path.rfind('/') + 1); }

// The running file of a program that has been replaced or removed since it started is named
// with " (deleted)" after it.
std::string_view WithoutDeletedMark(std::string_view path) {
  if (path.ends_with(kDeletedSuffix)) path.remove_suffix(kDeletedSuffix.size());
  return path;
}

// The kernel separates arguments with null bytes, so "/usr/bin/foo\0-x" gives "/usr/bin/foo"; a
// space ends the word too. The explicit length 2 keeps the null byte in the search set, which a
// view made from the bare literal would lose.
std::string_view FirstWord(std::string_view commandLine) {
  return commandLine.substr(0, commandLine.find_first_of(std::string_view(" \0", 2)));
}

// Each source is tried only when the one before gives an empty name: "/usr/bin/cat (deleted)"
// gives "cat" at once. The names are views into the local strings, so they are copied before
// returning.
std::string ProgramName(int root, const std::string& directory, const std::string& command) {
  const std::string executable = ReadLink(root, directory + "/exe");
  if (const std::string_view name = BaseName(WithoutDeletedMark(executable)); !name.empty()) return std::string(name);
  const std::string commandLine = ReadStart(root, directory + "/cmdline");
  if (const std::string_view name = BaseName(FirstWord(commandLine)); !name.empty()) return std::string(name);
  return command;
}

// The files are read one after another, so the process may end in between: without a readable stat
// there is no entry, but if only the later reads fail, the command name from stat still serves.
std::optional<ProcessEntry> ReadEntry(int root, std::uint32_t number) {
  const std::string directory = std::to_string(number);
  const std::optional<ProcStat> stat = ParseProcStat(ReadStart(root, directory + "/stat"));
  if (!stat) return std::nullopt;
  ProcessEntry entry;
  entry.id = {number, stat->startTime};
  entry.exeFile = ProgramName(root, directory, stat->command);
  entry.runsProgram = RunsAProgram(*stat);
  return entry;
}

UniqueFd OpenRoot(const std::filesystem::path& procRoot) {
  return UniqueFd(open(procRoot.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

}  // namespace

std::vector<ProcessEntry> TakeProcessSnapshot() { return TakeProcessSnapshot("/proc"); }

// Every read goes through this one root descriptor, so the whole snapshot comes from the same
// tree.
std::vector<ProcessEntry> TakeProcessSnapshot(const std::filesystem::path& procRoot) {
  std::vector<ProcessEntry> snapshot;
  const UniqueFd root = OpenRoot(procRoot);
  if (!root) return snapshot;
  for (const std::uint32_t number : AscendingProcessNumbers(root.get())) {
    // A process that has gone since its number was listed is left out.
    if (auto entry = ReadEntry(root.get(), number)) snapshot.push_back(std::move(*entry));
  }
  return snapshot;
}

std::optional<ProcessEntry> ReadProcessEntry(std::uint32_t number, const std::filesystem::path& procRoot) {
  const UniqueFd root = OpenRoot(procRoot);
  if (!root) return std::nullopt;
  return ReadEntry(root.get(), number);
}

std::optional<ProcessOwner> ReadProcessOwner(std::uint32_t number, const std::filesystem::path& procRoot) {
  const UniqueFd root = OpenRoot(procRoot);
  if (!root) return std::nullopt;
  // The "Uid:" line stands near the top of a status file, within the part ReadStart returns.
  return ParseProcStatusOwner(ReadStart(root.get(), std::to_string(number) + "/status"));
}

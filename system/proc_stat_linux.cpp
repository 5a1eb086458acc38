/*
 * Parses proc text already read: a stat line into a ProcStat, and the user ids out of a status
 * text. Both parsers cut the text with Fields, whose views point into the caller's text, and
 * convert with ReadNumber; a missing or malformed field gives nullopt, not a half-filled result.
 * RunsAProgram then judges a parsed stat by its state and flags.
 */
#include "system/proc_stat_linux.h"

#include <algorithm>
#include <charconv>
#include <vector>

namespace {

// Positions among the fields after the command name: field 3 of proc(5) is the first of them.
constexpr std::size_t kState = 3 - 3;
constexpr std::size_t kParent = 4 - 3;
constexpr std::size_t kFlags = 9 - 3;
constexpr std::size_t kNice = 19 - 3;
constexpr std::size_t kThreads = 20 - 3;
constexpr std::size_t kStartTime = 22 - 3;

constexpr std::string_view kSeparators = " \t\n";

std::vector<std::string_view> Fields(std::string_view text) {
  std::vector<std::string_view> fields;
  while (!text.empty()) {
    const std::size_t start = text.find_first_not_of(kSeparators);
    // Only separators are left. No empty field is ever stored, so front() on a field is valid.
    if (start == std::string_view::npos) break;
    const std::size_t end = std::min(text.find_first_of(kSeparators, start), text.size());
    fields.push_back(text.substr(start, end - start));
    // end counts from the start of text, so the separators before the field go with it.
    text.remove_prefix(end);
  }
  return fields;
}

template <typename Number>
bool ReadNumber(std::string_view field, Number& number) {
  const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), number);
  // from_chars stops at the first character that does not fit, so the end is checked too: "12x" is
  // refused, as is a number too large for the type.
  return error == std::errc() && end == field.data() + field.size();
}

}  // namespace

std::optional<ProcStat> ParseProcStat(std::string_view line) {
  // The command name may hold blanks and parentheses of its own: it ends at the last ")".
  const std::size_t open = line.find('(');
  const std::size_t close = line.rfind(')');
  if (open == std::string_view::npos || close == std::string_view::npos || close < open) return std::nullopt;
  const std::vector<std::string_view> fields = Fields(line.substr(close + 1));
  // kStartTime, 19, is the highest index used, so 20 fields cover every access below.
  if (fields.size() <= kStartTime) return std::nullopt;
  ProcStat stat;
  // For "7 (a) b) S 1" the name is "a) b" and the fields start at S.
  stat.command = line.substr(open + 1, close - open - 1);
  stat.state = fields[kState].front();
  const bool readable = fields[kState].size() == 1 && ReadNumber(fields[kParent], stat.parentProcessId) &&
                        ReadNumber(fields[kFlags], stat.flags) && ReadNumber(fields[kNice], stat.nice) &&
                        ReadNumber(fields[kThreads], stat.threadCount) &&
                        ReadNumber(fields[kStartTime], stat.startTime);
  if (!readable) return std::nullopt;
  return stat;
}

bool RunsAProgram(const ProcStat& stat) {
  constexpr std::uint32_t kKernelThread = 0x00200000;  // PF_KTHREAD
  // Z is a zombie and X a dead process: they may still be listed, but run nothing.
  return stat.state != 'Z' && stat.state != 'X' && (stat.flags & kKernelThread) == 0;
}

std::optional<ProcessOwner> ParseProcStatusOwner(std::string_view status) {
  constexpr std::string_view kUidLine = "Uid:";
  for (std::size_t start = 0; start < status.size();) {
    // A last line without a newline ends at the text's end; start then lies past it and the loop
    // stops.
    const std::size_t end = std::min(status.find('\n', start), status.size());
    const std::string_view line = status.substr(start, end - start);
    start = end + 1;
    if (!line.starts_with(kUidLine)) continue;
    const std::vector<std::string_view> ids = Fields(line.substr(kUidLine.size()));
    ProcessOwner owner;
    // The order is real, effective, saved: "Uid: 1000 1001 1002 1003" gives 1000 and 1002.
    if (ids.size() < 3 || !ReadNumber(ids[0], owner.realUserId) || !ReadNumber(ids[2], owner.savedUserId)) break;
    return owner;
  }
  return std::nullopt;
}

// The snapshot, the box's list and the look-up by name, on fake proc trees.
#include <algorithm>
#include <numeric>
#include <random>

#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "system/find_process_id_by_name_linux.h"
#include "system/process_list_linux.h"
#include "system/process_snapshot_linux.h"
#include "tests/system/fake_proc_tree.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Every word gets its NUL, the last one too, as in a real cmdline file: {"a", "b"} gives the four
// bytes a, NUL, b, NUL. The NUL is added as a char because a "\0" literal would count as an empty
// string and add nothing.
std::string Cmdline(std::initializer_list<std::string> words) {
  std::string line;
  for (const std::string& word : words) line += word + '\0';
  return line;
}

// The expected names show the order of preference: the last part of the exe target, else that of
// the first command-line word, else the command name. Process 40 has both an exe and a different
// command line, and the exe wins.
TEST(ProcessSnapshot, NamesEachProcessAsItsUserKnowsIt) {
  FakeProcTree proc;
  proc.Add({.number = 40, .command = "Alpha", .exe = "/usr/bin/Alpha", .cmdline = Cmdline({"/usr/bin/alpha-link"})});
  // Linux appends " (deleted)" to the link once the program's file is gone; the name must come out
  // without it.
  proc.Add({.number = 41, .command = "beta", .exe = "/opt/beta/Beta (deleted)"});
  proc.Add({.number = 42, .command = "gamma", .cmdline = Cmdline({"/usr/sbin/gamma-daemon", "--flag"})});
  // One single word with blanks in it, as a process that rewrites its title leaves it; the name
  // ends at the first blank, giving "delta:".
  proc.Add({.number = 43, .command = "delta", .cmdline = Cmdline({"delta: worker process"})});
  // With neither exe nor command line the command name is taken whole, slash included, not cut
  // like a path.
  proc.Add({.number = 44, .command = "kworker/0:1-events"});
  // The command itself holds ") (", so its end is the last closing parenthesis in the stat line,
  // not the first. The command line exists but is empty, and the name falls back to the command.
  proc.Add({.number = 45, .command = "odd) (name", .cmdline = ""});
  proc.Add({.number = 46, .command = "alarm", .exe = "/home/me/闹钟"});
  proc.Add({.number = 47, .command = "smile", .exe = "/home/me/run😀"});
  // A lone 0xE9 byte is not valid UTF-8, yet the name must keep it unchanged.
  proc.Add({.number = 48, .command = "latin", .exe = "/home/me/caf\xE9"});

  EXPECT_THAT(ProcessListNames(proc.root()), ElementsAre("Alpha", "Beta", "gamma-daemon", "delta:", "kworker/0:1-events",
                                                         "odd) (name", "闹钟", "run😀", "caf\xE9"));
}

TEST(ProcessSnapshot, KeepsTheFieldsLinuxHas) {
  FakeProcTree proc;
  proc.Add({.number = 7, .command = "x", .parent = 3, .nice = -5, .threads = 12, .startTime = 987654321});

  const std::vector<ProcessEntry> snapshot = TakeProcessSnapshot(proc.root());

  ASSERT_EQ(snapshot.size(), 1u);
  // The id pairs the number with the start time, which tells a process from a later one that was
  // given the same number.
  EXPECT_EQ(snapshot[0].id, (ProcessId{7, 987654321}));
  EXPECT_EQ(snapshot[0].exeFile, "x");
  EXPECT_TRUE(snapshot[0].runsProgram);
}

// The list stops at 1,024; the look-up by name goes on to the last process.
TEST(ProcessSnapshot, ListsTheFirst1024ProcessesInAscendingOrderAndLooksUpPastThem) {
  FakeProcTree proc;
  std::vector<std::uint32_t> numbers(1100);
  std::iota(numbers.begin(), numbers.end(), 1);
  // Folders are made in a shuffled order, so ascending output cannot come from the order of
  // creation. The fixed seed repeats the same shuffle in each run.
  std::shuffle(numbers.begin(), numbers.end(), std::mt19937(6));
  for (const std::uint32_t number : numbers) proc.Add({.number = number, .command = "p" + std::to_string(number)});
  // These three must not count as processes, although two of them hold a well-formed stat line:
  // "self" and "sys" are not numbers, and 0 is no process number. The snapshot size of exactly
  // 1100 below confirms it.
  proc.AddFile("self/stat", "1 (self) S 0 0 0 0 -1 0 0 0 0 0 0 0 0 0 20 0 1 0 1 0 0 0\n");
  proc.AddFile("sys/kernel/pid_max", "32768\n");
  proc.AddFile("0/stat", "0 (zero) S 0 0 0 0 -1 0 0 0 0 0 0 0 0 0 20 0 1 0 1 0 0 0\n");

  const std::vector<std::string> names = ProcessListNames(proc.root());

  ASSERT_EQ(names.size(), 1024u);
  // The order is by number, not by text: sorted as text, "10" would come before "2" and the check
  // would fail at i = 1.
  for (std::size_t i = 0; i < names.size(); ++i) ASSERT_EQ(names[i], "p" + std::to_string(i + 1));
  EXPECT_EQ(TakeProcessSnapshot(proc.root()).size(), 1100u);
  // 1025 is the first process the list leaves out; the capital P also shows that the look-up folds
  // case there.
  EXPECT_EQ(FindProcessIdByName("P1025", proc.root()).number, 1025u);
  EXPECT_EQ(FindProcessIdByName("p1100", proc.root()).number, 1100u);
}

TEST(ProcessSnapshot, SkipsWhatIsNoProcessAndNeverFails) {
  FakeProcTree proc;
  // Each entry up to 10x has one defect: no stat file, an empty one, no closing parenthesis, too
  // few fields, a parent that is no number, a folder name that is not all digits.
  proc.AddFile("5/cmdline", Cmdline({"/bin/no-stat"}));
  proc.AddFile("6/stat", "");
  proc.AddFile("7/stat", "7 (unclosed S 1 7 7 0 -1 0 0 0 0 0 0 0 0 0 20 0 1 0 1 0 0 0\n");
  proc.AddFile("8/stat", "8 (short) S 1 8\n");
  proc.AddFile("9/stat", "9 (bad) S one 9 9 0 -1 0 0 0 0 0 0 0 0 0 20 0 1 0 1 0 0 0\n");
  proc.AddFile("10x/stat", "10 (x) S 1 10 10 0 -1 0 0 0 0 0 0 0 0 0 20 0 1 0 1 0 0 0\n");
  // The stat line is sound, but the folder's number exceeds 4294967295, the largest a 32-bit
  // process number can hold.
  proc.AddFile("99999999999/stat", "1 (big) S 1 1 1 0 -1 0 0 0 0 0 0 0 0 0 20 0 1 0 1 0 0 0\n");
  proc.Add({.number = 11, .command = "fine"});

  EXPECT_THAT(ProcessListNames(proc.root()), ElementsAre("fine"));
  // A root that does not exist gives an empty list and a default ProcessId, not an exception.
  EXPECT_THAT(ProcessListNames(proc.root() / "missing"), IsEmpty());
  EXPECT_EQ(FindProcessIdByName("fine", proc.root() / "missing"), ProcessId{});
}

TEST(FindProcessIdByName, GivesTheFirstInOrderWhoseNameMatches) {
  FakeProcTree proc;
  // 300 is added before 120, yet the look-up must give 120: the lowest number wins, not the first
  // added. The start times differ so that the whole id can be checked.
  proc.Add({.number = 300, .command = "notepad", .exe = "/usr/bin/notepad.exe", .startTime = 3});
  proc.Add({.number = 120, .command = "notepad", .exe = "/usr/bin/Notepad.exe", .startTime = 2});
  proc.Add({.number = 50, .command = "other", .exe = "/usr/bin/other"});
  proc.Add({.number = 60, .command = "alarm", .exe = "/home/me/闹钟Clock"});

  const std::vector<std::string> names = ProcessListNames(proc.root());
  EXPECT_THAT(names, ElementsAre("other", "闹钟Clock", "Notepad.exe", "notepad.exe"));

  EXPECT_EQ(FindProcessIdByName("NOTEPAD.EXE", proc.root()), (ProcessId{120, 2}));
  EXPECT_EQ(FindProcessIdByName("闹钟CLOCK", proc.root()).number, 60u);
  EXPECT_EQ(FindProcessIdByName("/usr/bin/notepad.exe", proc.root()), ProcessId{});
  // Both processes have the command "notepad", but their exe gives the name, so only "notepad.exe"
  // in some case finds them.
  EXPECT_EQ(FindProcessIdByName("notepad", proc.root()), ProcessId{});
  EXPECT_EQ(FindProcessIdByName("", proc.root()), ProcessId{});
}

// Names that GBK cannot hold are looked up as they are: each finds its own process, and none is
// taken for another whose name GBK would also have turned into "a?".
TEST(FindProcessIdByName, TellsNamesGbkCannotHoldApart) {
  FakeProcTree proc;
  // Three processes share the command "a" and differ only in the character or byte after it in the
  // exe name, so a lossy conversion would make them look alike.
  proc.Add({.number = 10, .command = "a", .exe = "/usr/bin/a😀"});
  proc.Add({.number = 11, .command = "a", .exe = "/usr/bin/a𠀀"});
  proc.Add({.number = 12, .command = "a", .exe = "/usr/bin/a\xFF"});
  proc.Add({.number = 13, .command = "b", .exe = "/usr/bin/b\xEF\xBF\xBD"});  // b followed by U+FFFD

  EXPECT_EQ(FindProcessIdByName("a𠀀", proc.root()).number, 11u);
  EXPECT_EQ(FindProcessIdByName("A😀", proc.root()).number, 10u);
  EXPECT_EQ(FindProcessIdByName("a?", proc.root()), ProcessId{});
  EXPECT_EQ(FindProcessIdByName("a\uFFFD", proc.root()), ProcessId{});
  // U+FFFD in a box is what the list shows for bytes that are no UTF-8: such a name may stand
  // for another process's, so it finds none, not even one named with U+FFFD itself.
  EXPECT_EQ(FindProcessIdByName("b\uFFFD", proc.root()), ProcessId{});
}

// Zombies and kernel threads run no program, and another user's process is not this user's to
// end: the look-up passes over them to the next process of the name.
TEST(FindProcessIdByName, PassesOverZombiesKernelThreadsAndOtherUsersProcesses) {
  // Any id other than the test's own will do; FakeProcess without a user gets getuid().
  const std::uint32_t anotherUser = getuid() + 1;
  FakeProcTree proc;
  proc.Add({.number = 20, .command = "worker", .state = 'Z'});
  // 0x00208040 contains the kernel thread bit 0x200000, which the default flags 0x400100 lack.
  proc.Add({.number = 21, .command = "worker", .flags = 0x00208040});
  proc.Add({.number = 22, .command = "worker", .exe = "/usr/bin/worker", .user = anotherUser});
  // The only worker that passes every check. 20, 21 and 22 come earlier in the order and each
  // fails a different one, so dropping any single check would return a lower number than 23.
  proc.Add({.number = 23, .command = "worker", .exe = "/usr/bin/worker", .state = 'R'});
  proc.Add({.number = 30, .command = "ghost", .state = 'Z'});
  // X marks a dead process, which must be passed over just like a zombie.
  proc.Add({.number = 31, .command = "ghost", .state = 'X'});
  proc.Add({.number = 32, .command = "kthreadd", .parent = 0, .flags = 0x00208040});
  proc.Add({.number = 40, .command = "theirs", .exe = "/usr/bin/theirs", .user = anotherUser});

  EXPECT_EQ(FindProcessIdByName("worker", proc.root()).number, 23u);
  for (const char* name : {"ghost", "kthreadd", "theirs"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(FindProcessIdByName(name, proc.root()), ProcessId{});
  }
  EXPECT_TRUE(IsProgramRunning("WORKER", proc.root()));
  // Whether a program runs does not depend on its owner, so "theirs" counts here although the
  // look-up above finds no id for it. Zombies and kernel threads still do not count.
  EXPECT_TRUE(IsProgramRunning("theirs", proc.root()));
  EXPECT_FALSE(IsProgramRunning("ghost", proc.root()));
  EXPECT_FALSE(IsProgramRunning("kthreadd", proc.root()));
  EXPECT_FALSE(IsProgramRunning("nothing-of-that-name", proc.root()));
  // The list shows them all.
  EXPECT_THAT(ProcessListNames(proc.root()),
              ElementsAre("worker", "worker", "worker", "worker", "ghost", "ghost", "kthreadd", "theirs"));
}

}  // namespace

// Looking up and ending real processes: children of this test, started from a copy of a small
// program under a name of their own. The test ends only its own children.
#include <unistd.h>

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "system/end_process.h"
#include "system/find_process_id_by_name.h"
#include "system/process_name.h"
#include "system/process_snapshot.h"
#include "tests/system/child_processes.h"

namespace {

TEST(EndProcess, EndsTheProcessFoundByNameInAnyAsciiCase) {
  Children children;
  const pid_t child = children.Start();
  ASSERT_GT(child, 0);

  for (const std::string& typed : {AsciiLowered(children.name()), std::string("zZALARMsLEEPER") + std::to_string(getpid())}) {
    EXPECT_EQ(FindProcessIdByName(typed).number, static_cast<std::uint32_t>(child)) << typed;
  }
  EXPECT_TRUE(EndProcess(FindProcessIdByName(children.name())));
  EXPECT_TRUE(children.EndedByKill(child));
}

TEST(EndProcess, OfTwoWithOneNameEndsOnlyTheFirst) {
  Children children;
  const pid_t a = children.Start();
  const pid_t b = children.Start();
  ASSERT_GT(a, 0);
  ASSERT_GT(b, 0);
  const pid_t first = std::min(a, b);
  const pid_t second = std::max(a, b);

  EXPECT_TRUE(EndProcess(FindProcessIdByName(children.name())));

  EXPECT_TRUE(children.EndedByKill(first));
  EXPECT_TRUE(Children::StillRunning(second));
}

TEST(EndProcess, AFullPathMatchesNothingAndNothingIsEnded) {
  Children children;
  const pid_t child = children.Start();
  ASSERT_GT(child, 0);
  ASSERT_NE(FindProcessIdByName(children.name()).number, 0u);

  const ProcessId found = FindProcessIdByName(children.program().string());

  EXPECT_EQ(found, ProcessId{});
  EXPECT_FALSE(EndProcess(found));
  EXPECT_TRUE(Children::StillRunning(child));
}

TEST(EndProcess, RefusesANumberThatNoLongerNamesTheProcessLookedUp) {
  Children children;
  const pid_t child = children.Start();
  ASSERT_GT(child, 0);
  const ProcessId found = FindProcessIdByName(children.name());
  ASSERT_EQ(found.number, static_cast<std::uint32_t>(child));

  // The same number, held now by a process that started at another time.
  EXPECT_FALSE(EndProcess({found.number, found.startTime + 1}));
  EXPECT_TRUE(Children::StillRunning(child));

  EXPECT_TRUE(EndProcess(found));
  EXPECT_TRUE(children.EndedByKill(child));
  // Gone and reaped: nothing left to end.
  EXPECT_FALSE(EndProcess(found));
  EXPECT_FALSE(EndProcess(ProcessId{}));
}

}  // namespace

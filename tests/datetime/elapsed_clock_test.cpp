// The elapsed clock: the system's runs on in milliseconds at least as fast as the thread sleeps,
// and a test can put its own in its place.
#include "datetime/elapsed_clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

using std::chrono::milliseconds;

TEST(ElapsedClock, SystemClockRunsOnAtLeastAsFastAsASleep) {
  const ElapsedTime before = CurrentElapsedTime();
  std::this_thread::sleep_for(milliseconds(120));
  const ElapsedTime after = CurrentElapsedTime();
  // Windows' tick count moves in steps of up to 16 ms.
  EXPECT_GE(after - before, milliseconds(120 - 16));
}

TEST(ElapsedClock, TakesTheSourceATestPutsInItsPlaceUntilItIsEmptied) {
  SetElapsedClockSource([] { return milliseconds(-42); });
  EXPECT_EQ(CurrentElapsedTime(), milliseconds(-42));
  SetElapsedClockSource({});
  EXPECT_GT(CurrentElapsedTime(), milliseconds(0));
}

}  // namespace

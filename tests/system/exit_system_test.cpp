// Shutdown and restart against a stand-in logind on a private bus daemon that the test starts and
// stops, reached through DBUS_SYSTEM_BUS_ADDRESS. The real logind is never called.
#include "system/exit_system.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "tests/system/stand_in_logind.h"

namespace {

// The stand-in never answers, so a caller that waited for the answer would wait out D-Bus's
// reply timeout of 25 s; returning well within it shows the caller does not wait, however slowly
// the machine runs.
constexpr qint64 kWellWithinTheReplyTimeoutMs = 5000;

qint64 MillisecondsToRequest(const std::vector<int>& kinds) {
  QElapsedTimer timer;
  timer.start();
  for (const int kind : kinds) ExitSystem(kind);
  return timer.elapsed();
}

class ExitSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(logind_.Serving()) << "no stand-in logind on a private bus";
    PointSystemBusAt(logind_.address());
  }

  LogindOnPrivateBus logind_;
};

TEST_F(ExitSystemTest, PowersOffForKind1AndRebootsForKind2InOrderWithoutWaitingForTheAnswers) {
  EXPECT_LT(MillisecondsToRequest({1, 0, 3, 2}), kWellWithinTheReplyTimeoutMs);
  EXPECT_EQ(logind_.CallsOnceThereAre(2), QStringList({"PowerOff(false)", "Reboot(false)"}));
}

TEST_F(ExitSystemTest, ReturnsAtOnceWithoutABusAndReachesTheBusOnceThereIsOne) {
  const QTemporaryDir folder;
  PointSystemBusAt("unix:path=" + folder.filePath("no-bus-here"));
  EXPECT_LT(MillisecondsToRequest({1, 2}), kWellWithinTheReplyTimeoutMs);

  PointSystemBusAt(logind_.address());
  ExitSystem(2);
  EXPECT_EQ(logind_.CallsOnceThereAre(1), QStringList{"Reboot(false)"});
}

}  // namespace

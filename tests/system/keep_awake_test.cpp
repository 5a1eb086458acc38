// Keeping the computer awake against the stand-in portal and logind (stand_in_inhibitors), served
// on two private bus daemons that the test starts and stops and the program reaches through
// DBUS_SESSION_BUS_ADDRESS and DBUS_SYSTEM_BUS_ADDRESS. No real portal or logind is ever called.
#include "system/keep_awake.h"

#include <stdlib.h>

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <optional>

#include <gtest/gtest.h>

#include "tests/system/stand_in_logind.h"

// Calls show as text when a check fails.
void PrintTo(const QString& text, std::ostream* out) { *out << text.toStdString(); }

namespace {

const QString kPortalInhibit =
    QStringLiteral("Inhibit(\"\", 12, reason 闹铃已设定) = /org/freedesktop/portal/desktop/request/");
const QString kPortalClose = QStringLiteral("Close(/org/freedesktop/portal/desktop/request/");
const QString kLogindInhibit = QStringLiteral("Inhibit(idle, Zorvek多功能闹钟, 闹铃已设定, block) = fd ");

// The stand-ins as a process of their own, so that they answer while the test's thread waits.
class StandIns {
 public:
  explicit StandIns(const QStringList& options) {
    process_.start(QStringLiteral(STAND_IN_INHIBITORS), options);
    ready_ = LinesOnceThereAre(1) == QStringList{"ready"};
    lines_.clear();
  }
  ~StandIns() {
    process_.terminate();
    process_.waitForFinished(5000);
  }

  bool Ready() const { return ready_; }

  // The calls recorded once there are that many (waiting up to 5 s), and any that follow shortly
  // after.
  QStringList CallsOnceThereAre(int count) {
    LinesOnceThereAre(count);
    QDeadlineTimer settle(300);
    while (!settle.hasExpired()) ReadLines(50);
    return lines_;
  }

 private:
  QStringList LinesOnceThereAre(int count) {
    const QDeadlineTimer deadline(5000);
    while (lines_.size() < count && !deadline.hasExpired()) ReadLines(50);
    return lines_;
  }

  void ReadLines(int milliseconds) {
    process_.waitForReadyRead(milliseconds);
    while (process_.canReadLine()) lines_ << QString::fromUtf8(process_.readLine()).trimmed();
  }

  QProcess process_;
  QStringList lines_;
  bool ready_ = false;
};

void PointSessionBusAt(const QString& address) { setenv("DBUS_SESSION_BUS_ADDRESS", address.toUtf8().constData(), 1); }

class KeepAwakeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(session_.address().isEmpty() || system_.address().isEmpty()) << "no private bus daemons";
    PointSessionBusAt(session_.address());
    PointSystemBusAt(system_.address());
  }

  StandIns& Start(const QStringList& options) {
    standIns_.emplace(options);
    EXPECT_TRUE(standIns_->Ready()) << "the stand-ins do not serve";
    return *standIns_;
  }

  PrivateBus session_;
  PrivateBus system_;
  std::optional<StandIns> standIns_;
};

TEST_F(KeepAwakeTest, ThePortalHoldsItOnceUntilLetGoAndAgainUntilTheEndWithoutTheCallerWaiting) {
  StandIns& standIns = Start({"--slow-portal"});
  {
    KeepAwake awake;
    QElapsedTimer timer;
    timer.start();
    awake.Hold();
    awake.Hold();
    awake.LetGo();
    awake.LetGo();
    awake.Hold();
    // A caller that waited for an answer would take at least that second.
    EXPECT_LT(timer.elapsed(), 1000) << "the portal answers after a second: the caller waited for it";
  }
  EXPECT_EQ(standIns.CallsOnceThereAre(4),
            QStringList({kPortalInhibit + "1", kPortalClose + "1)", kPortalInhibit + "2", kPortalClose + "2)"}));
}

TEST_F(KeepAwakeTest, WithoutAPortalLogindsIdleInhibitorIsHeldUntilItsDescriptorClosesOnLetGoAndAtTheEnd) {
  StandIns& standIns = Start({});
  {
    KeepAwake awake;
    awake.Hold();
    EXPECT_EQ(standIns.CallsOnceThereAre(1), QStringList{kLogindInhibit + "1"});
    awake.LetGo();
    EXPECT_EQ(standIns.CallsOnceThereAre(2), QStringList({kLogindInhibit + "1", "fd 1 closed"}));
    awake.Hold();
  }
  EXPECT_EQ(standIns.CallsOnceThereAre(4),
            QStringList({kLogindInhibit + "1", "fd 1 closed", kLogindInhibit + "2", "fd 2 closed"}));
}

TEST_F(KeepAwakeTest, APortalThatRefusesLeavesItToLogind) {
  StandIns& standIns = Start({"--refusing-portal"});
  {
    KeepAwake awake;
    awake.Hold();
  }
  EXPECT_EQ(standIns.CallsOnceThereAre(3),
            QStringList({"Inhibit(\"\", 12, reason 闹铃已设定) refused", kLogindInhibit + "1", "fd 1 closed"}));
}

TEST_F(KeepAwakeTest, NoBusToAskChangesNothingForTheNextHold) {
  StandIns& standIns = Start({"--portal"});
  const QTemporaryDir folder;
  {
    KeepAwake awake;
    PointSessionBusAt("unix:path=" + folder.filePath("no-session-bus"));
    PointSystemBusAt("unix:path=" + folder.filePath("no-system-bus"));
    awake.Hold();
    awake.LetGo();
    PointSessionBusAt(session_.address());
    PointSystemBusAt(system_.address());
    awake.Hold();
  }
  EXPECT_EQ(standIns.CallsOnceThereAre(2), QStringList({kPortalInhibit + "1", kPortalClose + "1)"}));
}

}  // namespace

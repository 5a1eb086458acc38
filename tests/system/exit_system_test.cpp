// Shutdown and restart against a stand-in logind on a private bus daemon that the test starts and
// stops, reached through DBUS_SYSTEM_BUS_ADDRESS. The real logind is never called.
#include "system/exit_system.h"

#include <stdlib.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QObject>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::ElementsAre;

// Anyone may own any name and call anything; no services are started on demand.
constexpr const char* kBusConfig =
    "<busconfig>\n"
    "  <type>alarm-clock-test</type>\n"
    "  <listen>unix:path=%1</listen>\n"
    "  <auth>EXTERNAL</auth>\n"
    "  <policy context=\"default\">\n"
    "    <allow user=\"*\"/>\n"
    "    <allow own=\"*\"/>\n"
    "    <allow send_destination=\"*\"/>\n"
    "    <allow receive_sender=\"*\"/>\n"
    "  </policy>\n"
    "</busconfig>\n";

// A bus daemon of the test's own, gone with it.
class PrivateBus {
 public:
  PrivateBus() {
    const QString config = folder_.filePath("bus.conf");
    QFile file(config);
    file.open(QIODevice::WriteOnly);
    file.write(QString::fromUtf8(kBusConfig).arg(folder_.filePath("socket")).toUtf8());
    file.close();
    daemon_.start("dbus-daemon", {"--nofork", "--print-address", "--config-file=" + config});
    if (daemon_.waitForReadyRead(10000)) address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
  }
  ~PrivateBus() {
    daemon_.terminate();
    daemon_.waitForFinished(5000);
  }

  const QString& address() const { return address_; }

 private:
  QTemporaryDir folder_;
  QProcess daemon_;
  QString address_;
};

// The logind manager object as far as shutdown and restart go. It records each call and never
// answers, as a logind busy asking polkit would: the caller must not wait for the answer.
class StandInLogind : public QObject, protected QDBusContext {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")

 public:
  QStringList calls;

 public slots:
  void PowerOff(bool interactive) { Record("PowerOff", interactive); }
  void Reboot(bool interactive) { Record("Reboot", interactive); }

 private:
  void Record(const QString& method, bool interactive) {
    setDelayedReply(true);
    calls << QStringLiteral("%1(%2)").arg(method, interactive ? "true" : "false");
  }
};

void PointSystemBusAt(const QString& address) { setenv("DBUS_SYSTEM_BUS_ADDRESS", address.toUtf8().constData(), 1); }

qint64 MillisecondsToRequest(const std::vector<int>& kinds) {
  QElapsedTimer timer;
  timer.start();
  for (const int kind : kinds) ExitSystem(kind);
  return timer.elapsed();
}

class ExitSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(bus_.address().isEmpty()) << "dbus-daemon did not start";
    PointSystemBusAt(bus_.address());
    standIn_ = QDBusConnection::connectToBus(bus_.address(), "stand-in logind");
    ASSERT_TRUE(standIn_.registerObject("/org/freedesktop/login1", &logind_, QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(standIn_.registerService("org.freedesktop.login1"));
  }
  void TearDown() override { QDBusConnection::disconnectFromBus("stand-in logind"); }

  // The calls recorded once there are that many, and any that follow shortly after.
  QStringList CallsOnceThereAre(int count) {
    const QDeadlineTimer deadline(5000);
    while (logind_.calls.size() < count && !deadline.hasExpired()) ProcessEventsFor(20);
    ProcessEventsFor(200);
    return logind_.calls;
  }

  static void ProcessEventsFor(int milliseconds) {
    const QDeadlineTimer deadline(milliseconds);
    while (!deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
  }

  PrivateBus bus_;
  QDBusConnection standIn_{QString()};
  StandInLogind logind_;
};

TEST_F(ExitSystemTest, PowersOffForKind1AndRebootsForKind2InOrderWithoutWaitingForTheAnswers) {
  EXPECT_LT(MillisecondsToRequest({1, 0, 3, 2}), 100);
  EXPECT_EQ(CallsOnceThereAre(2), QStringList({"PowerOff(false)", "Reboot(false)"}));
}

TEST_F(ExitSystemTest, ReturnsAtOnceWithoutABusAndReachesTheBusOnceThereIsOne) {
  const QTemporaryDir folder;
  PointSystemBusAt("unix:path=" + folder.filePath("no-bus-here"));
  EXPECT_LT(MillisecondsToRequest({1, 2}), 100);

  PointSystemBusAt(bus_.address());
  ExitSystem(2);
  EXPECT_EQ(CallsOnceThereAre(1), QStringList{"Reboot(false)"});
}

}  // namespace

#include "exit_system_test.moc"

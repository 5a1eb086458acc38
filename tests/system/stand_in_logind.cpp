/*
 * Runs a dbus-daemon on a socket in a temporary folder and answers logind's manager calls there
 * from within the test's own process. A call is handled only while the event loop runs; it is then
 * added to `calls` and emitted as Recorded. So a test makes its calls first and lets
 * CallsOnceThereAre run the loop before it reads the list. PointSystemBusAt changes only the
 * environment, so it has to come before the connection it is meant to steer.
 */
#include "tests/system/stand_in_logind.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDeadlineTimer>
#include <QFile>
#include <QSocketNotifier>

namespace {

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

// Also the key by which the destructor finds the connection to drop.
const QString kConnectionName = QStringLiteral("stand-in logind");

}  // namespace

PrivateBus::PrivateBus() {
  const QString config = folder_.filePath("bus.conf");
  QFile file(config);
  file.open(QIODevice::WriteOnly);
  file.write(QString::fromUtf8(kBusConfig).arg(folder_.filePath("socket")).toUtf8());
  file.close();
  daemon_.start("dbus-daemon", {"--nofork", "--print-address", "--config-file=" + config});
  // The daemon prints its address once it listens, so this first line is also the sign that it is
  // ready. With no output within 10 s the address stays empty.
  if (daemon_.waitForReadyRead(10000)) address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
}

PrivateBus::~PrivateBus() {
  daemon_.terminate();
  daemon_.waitForFinished(5000);
}

void StandInLogind::Record(const QString& call) {
  calls << call;
  emit Recorded(call);
}

void StandInLogind::RecordUnanswered(const QString& method, bool interactive) {
  // Without this, QtDBus would send an empty reply as soon as the slot returns.
  setDelayedReply(true);
  Record(QStringLiteral("%1(%2)").arg(method, interactive ? "true" : "false"));
}

QDBusUnixFileDescriptor StandInLogind::Inhibit(const QString& what, const QString& who, const QString& why,
                                               const QString& mode) {
  int ends[2];
  // Close-on-exec keeps child processes from inheriting an end and so holding the pipe open.
  if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) {
    sendErrorReply(QDBusError::Failed, QStringLiteral("no pipe"));
    return {};
  }
  // Counts granted inhibitors, from 1; it is not the descriptor's real number.
  const int number = ++inhibitors_;
  const QDBusUnixFileDescriptor writingEnd(ends[1]);
  // QDBusUnixFileDescriptor holds a duplicate, so the original must be closed here. Left open, it
  // would keep the pipe from ever ending and "fd 1 closed" would not be recorded.
  close(ends[1]);
  Record(QStringLiteral("Inhibit(%1, %2, %3, %4) = fd %5").arg(what, who, why, mode).arg(number));
  RecordWhenClosed(ends[0], number);
  return writingEnd;
}

// The reading end sees the end of the pipe once every copy of the writing end is closed.
void StandInLogind::RecordWhenClosed(int readingEnd, int number) {
  auto* watch = new QSocketNotifier(readingEnd, QSocketNotifier::Read, this);
  connect(watch, &QSocketNotifier::activated, this, [this, watch, readingEnd, number] {
    char byte;
    // read gives 0 only at the end of the pipe; a byte (1) or an error (-1) leaves the watch
    // running.
    if (read(readingEnd, &byte, 1) != 0) return;
    watch->setEnabled(false);
    // Deleted later because this runs inside the notifier's own signal.
    watch->deleteLater();
    close(readingEnd);
    Record(QStringLiteral("fd %1 closed").arg(number));
  });
}

LogindOnPrivateBus::LogindOnPrivateBus() {
  if (bus_.address().isEmpty()) return;
  QDBusConnection standIn = QDBusConnection::connectToBus(bus_.address(), kConnectionName);
  // The object comes before the name, so whoever sees the name finds the object there.
  serving_ = standIn.registerObject("/org/freedesktop/login1", &logind_, QDBusConnection::ExportAllSlots) &&
             standIn.registerService("org.freedesktop.login1");
}

LogindOnPrivateBus::~LogindOnPrivateBus() { QDBusConnection::disconnectFromBus(kConnectionName); }

QStringList LogindOnPrivateBus::CallsOnceThereAre(int count) {
  const QDeadlineTimer deadline(5000);
  while (logind_.calls.size() < count && !deadline.hasExpired()) ProcessEventsFor(20);
  // Lets a call too many show up: a test that expects 2 would then get 3.
  ProcessEventsFor(200);
  return logind_.calls;
}

void PointSystemBusAt(const QString& address) { setenv("DBUS_SYSTEM_BUS_ADDRESS", address.toUtf8().constData(), 1); }

void ProcessEventsFor(int milliseconds) {
  const QDeadlineTimer deadline(milliseconds);
  while (!deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
}

// A stand-in for the desktop's notification service on the session bus of the test's desktop
// (DBUS_SESSION_BUS_ADDRESS): prints "serving" once it has the service's name, then every call on
// a line of its own, a Notify with what the notice holds.
#include <QCoreApplication>
#include <QDBusConnection>
#include <cstdio>

#include "tests/balloon/stand_in_notifications.h"

namespace {

void PrintLine(const QString& line) {
  std::printf("%s\n", line.toUtf8().constData());
  std::fflush(stdout);
}

QString Described(const Notice& notice) {
  return QStringLiteral(" app=%1 icon=%2 summary=%3 body=%4 urgency=%5")
      .arg(notice.appName, notice.appIcon, notice.summary, notice.body,
           QString::number(notice.hints.value("urgency").toInt()));
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  StandInNotifications service;
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.registerObject("/org/freedesktop/Notifications", &service,
                          QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals) ||
      !bus.registerService("org.freedesktop.Notifications")) {
    std::fprintf(stderr, "cannot serve org.freedesktop.Notifications on the session bus\n");
    return 1;
  }
  service.told = [&](const QString& call) {
    PrintLine(call.startsWith("Notify") ? call + Described(service.notices.back()) : call);
  };
  PrintLine("serving");
  return QCoreApplication::exec();
}

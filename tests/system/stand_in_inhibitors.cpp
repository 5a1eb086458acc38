// The stand-ins that keeping the computer awake talks to, as a program of their own for tests of
// it: logind on the bus that DBUS_SYSTEM_BUS_ADDRESS names and, when asked, the desktop portal on
// the bus that DBUS_SESSION_BUS_ADDRESS names. Prints "ready" once both serve, then every call
// they record, one per line, as it comes; runs until it is ended.
// Usage: stand_in_inhibitors [--portal | --slow-portal | --refusing-portal]
#include <stdio.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QMap>
#include <QStringList>

#include "tests/system/stand_in_logind.h"
#include "tests/system/stand_in_portal.h"

namespace {

void Print(const QString& line) {
  fputs((line + "\n").toUtf8().constData(), stdout);
  fflush(stdout);
}

bool Serve(QDBusConnection bus, const QString& service, const QString& path, QObject& object) {
  return bus.registerObject(path, &object, QDBusConnection::ExportAllSlots) && bus.registerService(service);
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  const QStringList options = QCoreApplication::arguments().mid(1);

  StandInLogind logind;
  QObject::connect(&logind, &StandInLogind::Recorded, &Print);
  const QDBusConnection systemBus =
      QDBusConnection::connectToBus(qEnvironmentVariable("DBUS_SYSTEM_BUS_ADDRESS"), QStringLiteral("system"));
  if (!Serve(systemBus, QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"), logind)) {
    Print(QStringLiteral("cannot serve logind on the system bus"));
    return 1;
  }

  const QMap<QString, PortalAnswer> answers{{"--portal", PortalAnswer::kGrant},
                                            {"--slow-portal", PortalAnswer::kGrantSlowly},
                                            {"--refusing-portal", PortalAnswer::kRefuse}};
  const QString portalOption = options.value(0);
  StandInPortal portal(answers.value(portalOption));
  QObject::connect(&portal, &StandInPortal::Recorded, &Print);
  if (answers.contains(portalOption)) {
    const QDBusConnection sessionBus =
        QDBusConnection::connectToBus(qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("session"));
    if (!Serve(sessionBus, QStringLiteral("org.freedesktop.portal.Desktop"),
               QStringLiteral("/org/freedesktop/portal/desktop"), portal)) {
      Print(QStringLiteral("cannot serve the portal on the session bus"));
      return 1;
    }
  }

  Print(QStringLiteral("ready"));
  return QCoreApplication::exec();
}

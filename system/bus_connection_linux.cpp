/*
 * Takes a bus address from the environment, or a fallback, and gives out one named Qt connection
 * per address, shared by the threads that ask for it.
 */
#include "system/bus_connection_linux.h"

#include <QMutex>
#include <QMutexLocker>

QString SessionBusAddress() {
  const QString address = qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS");
  return address.isEmpty() ? QStringLiteral("unix:path=") + qEnvironmentVariable("XDG_RUNTIME_DIR") + "/bus" : address;
}

QString SystemBusAddress() {
  const QString address = qEnvironmentVariable("DBUS_SYSTEM_BUS_ADDRESS");
  return address.isEmpty() ? QStringLiteral("unix:path=/run/dbus/system_bus_socket") : address;
}

QDBusConnection BusAt(const QString& address) {
  static QMutex connecting;
  // Held over check, drop and connect, so that two threads cannot both make the same name.
  const QMutexLocker oneAtATime(&connecting);
  const QString name = QStringLiteral("alarm clock bus ") + address;
  if (QDBusConnection existing(name); existing.isConnected()) return existing;
  // connectToBus returns whatever already has the name, even a dropped connection, so the name is
  // freed first.
  QDBusConnection::disconnectFromBus(name);
  return QDBusConnection::connectToBus(address, name);
}

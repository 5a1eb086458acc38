// Connections of the program's own to the session and system buses, for the services that talk
// to the desktop and to logind from threads of their own.
#pragma once

#include <QDBusConnection>
#include <QString>

// The address of the session bus: DBUS_SESSION_BUS_ADDRESS when set, else the user's bus in
// XDG_RUNTIME_DIR.
QString SessionBusAddress();

// The address of the system bus: DBUS_SYSTEM_BUS_ADDRESS when set, else the well-known socket.
QString SystemBusAddress();

// One connection per bus address, kept while it lasts and made again once it has dropped. May be
// called from any thread; connecting blocks the caller until the bus has answered or failed.
QDBusConnection BusAt(const QString& address);

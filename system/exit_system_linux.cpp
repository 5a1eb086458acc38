// Linux: the request goes to systemd-logind on the system bus as PowerOff or Reboot, not
// interactive, so logind and polkit decide without asking anyone. Requests are sent one after
// another, in the order asked, from a thread of their own, so that neither connecting to the bus
// nor a bus that is slow to answer holds up the caller; the answer, if any, is dropped. The
// connection stays open, so logind and polkit can still tell who asked after we have moved on.
#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QString>
#include <QThreadPool>

#include "system/bus_connection_linux.h"
#include "system/exit_system.h"

namespace {

const char* LogindMethod(int kind) {
  switch (kind) {
    case 1: return "PowerOff";
    case 2: return "Reboot";
    default: return nullptr;
  }
}

void SendToLogind(const QString& busAddress, const QString& method) {
  QDBusConnection bus = BusAt(busAddress);
  if (!bus.isConnected()) return;
  QDBusMessage request = QDBusMessage::createMethodCall(
      QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
      QStringLiteral("org.freedesktop.login1.Manager"), method);
  const bool interactive = false;
  request << interactive;
  bus.asyncCall(request);
}

// One thread at most: requests go out in the order they were made. It ends with the application.
QThreadPool& RequestSender() {
  static QThreadPool* const sender = [] {
    auto* pool = new QThreadPool(QCoreApplication::instance());
    pool->setMaxThreadCount(1);
    return pool;
  }();
  return *sender;
}

}  // namespace

void ExitSystem(int kind) {
  const char* method = LogindMethod(kind);
  if (method == nullptr) return;
  RequestSender().start([address = SystemBusAddress(), method = QString::fromLatin1(method)] {
    SendToLogind(address, method);
  });
}

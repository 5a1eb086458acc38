/*
 * Answers Inhibit in the way fixed at construction and puts a request object on the caller's
 * connection for each grant. Requests report Close through the portal's Record, so `calls` holds
 * both kinds in the order they came.
 */
#include "tests/system/stand_in_portal.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QTimer>

void StandInPortal::Record(const QString& call) {
  calls << call;
  emit Recorded(call);
}

QDBusObjectPath StandInPortal::Inhibit(const QString& window, uint flags, const QVariantMap& options) {
  const QString call = QStringLiteral("Inhibit(\"%1\", %2, reason %3)")
                           .arg(window)
                           .arg(flags)
                           .arg(options.value(QStringLiteral("reason")).toString());
  if (answer_ == PortalAnswer::kRefuse) {
    Record(call + " refused");
    sendErrorReply(QDBusError::NotSupported, QStringLiteral("no backend inhibits here"));
    return {};
  }
  const QString path = QStringLiteral("/org/freedesktop/portal/desktop/request/%1").arg(++requests_);
  connection().registerObject(path, new StandInPortalRequest(*this, path), QDBusConnection::ExportAllSlots);
  Record(call + " = " + path);
  if (answer_ == PortalAnswer::kGrantSlowly) {
    // Makes QtDBus ignore the value returned below; the prepared reply goes out after 1000 ms
    // instead. The request is already registered and recorded by then, before the caller learns
    // its path.
    setDelayedReply(true);
    const QDBusMessage answer = message().createReply(QVariant::fromValue(QDBusObjectPath(path)));
    QTimer::singleShot(1000, this, [bus = connection(), answer] { bus.send(answer); });
  }
  return QDBusObjectPath(path);
}

void StandInPortalRequest::Close() {
  portal_.Record(QStringLiteral("Close(%1)").arg(path_));
  connection().unregisterObject(path_);
  deleteLater();
}

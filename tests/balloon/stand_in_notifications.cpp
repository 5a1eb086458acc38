#include "tests/balloon/stand_in_notifications.h"

#include <QDeadlineTimer>

namespace {

const QString kConnectionName = QStringLiteral("stand-in notifications");
constexpr uint kClosedByCall = 3, kDismissedByUser = 2;

}  // namespace

uint StandInNotifications::Notify(const QString& appName, uint replacesId, const QString& appIcon,
                                  const QString& summary, const QString& body, const QStringList& actions,
                                  const QVariantMap& hints, int expireTimeout) {
  const uint id = ++lastId_;
  notices.push_back({id, appName, appIcon, summary, body, replacesId, actions, hints, expireTimeout});
  Record(QStringLiteral("Notify %1").arg(id));
  if (holdAnswers) {
    // Qt now ignores the returned id; the caller waits until AnswerHeldCalls builds a reply from
    // the saved message.
    setDelayedReply(true);
    held_.emplace_back(message(), id);
  }
  return id;
}

void StandInNotifications::CloseNotification(uint id) {
  Record(QStringLiteral("CloseNotification %1").arg(id));
  emit NotificationClosed(id, kClosedByCall);
}

void StandInNotifications::Record(const QString& call) {
  calls << call;
  if (told) told(call);
}

void StandInNotifications::AnswerHeldCalls() {
  for (const auto& [call, id] : held_) QDBusConnection(kConnectionName).send(call.createReply(id));
  held_.clear();
}

void StandInNotifications::Dismiss(uint id) { emit NotificationClosed(id, kDismissedByUser); }

void StandInNotifications::Forget() {
  notices.clear();
  calls.clear();
  held_.clear();
  holdAnswers = false;
  lastId_ = 0;
}

NotificationsOnPrivateBus::NotificationsOnPrivateBus() {
  if (bus_.address().isEmpty()) return;
  QDBusConnection standIn = QDBusConnection::connectToBus(bus_.address(), kConnectionName);
  // The object goes up before the name, so a client that sees the name finds the object there.
  serving_ = standIn.registerObject("/org/freedesktop/Notifications", &service_,
                                    QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals) &&
             standIn.registerService("org.freedesktop.Notifications");
}

NotificationsOnPrivateBus::~NotificationsOnPrivateBus() {
  QDBusConnection::disconnectFromBus(kConnectionName);
}

QStringList NotificationsOnPrivateBus::CallsOnceThereAre(int count) {
  const QDeadlineTimer deadline(5000);
  while (service_.calls.size() < count && !deadline.hasExpired()) ProcessEventsFor(20);
  // The extra 200 ms let a surplus call show up in the list.
  ProcessEventsFor(200);
  return service_.calls;
}

/*
 * Puts a notice up and takes it down with asynchronous calls to the desktop's notification
 * service. The notice's id arrives only with the service's answer, so Show numbers each request,
 * and Answered either keeps the id or closes a notice no longer wanted. Close and
 * NotificationClosed both clear that state, but only the latter runs the callback.
 */
#include "balloon/balloon_notification_linux.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QGuiApplication>
#include <QStringList>
#include <QVariantMap>
#include <algorithm>

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");
// The type matters: it travels as a D-Bus byte, which is what the urgency hint has to be.
constexpr uchar kCritical = 2;
constexpr int kNeverExpires = 0;
constexpr int kAnswerWithinMs = 2000;

QDBusMessage Call(const QString& method, const QVariantList& arguments) {
  QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, method);
  call.setArguments(arguments);
  return call;
}

QDBusMessage NotifyCall(const QString& name, const QString& text) {
  const QString program = QGuiApplication::desktopFileName();
  const QVariantMap hints = {{QStringLiteral("urgency"), QVariant::fromValue(kCritical)},
                             {QStringLiteral("desktop-entry"), program}};
  // The order and types are those of Notify. The unsigned 0 asks for a new notice instead of
  // replacing an earlier one.
  return Call(QStringLiteral("Notify"),
              {name, uint{0}, program, name, text, QStringList(), hints, kNeverExpires});
}

}  // namespace

BalloonNotification::BalloonNotification(std::function<void()> dismissed)
    : dismissed_(std::move(dismissed)) {}

BalloonNotification::~BalloonNotification() {
  Close();
  // An answer that arrives during the wait can make Answered send a CloseNotification, so the
  // calls are looked up afresh each round until none is unfinished. The time limit given to each
  // call bounds each wait.
  for (;;) {
    const auto calls = findChildren<QDBusPendingCallWatcher*>();
    const auto unanswered =
        std::find_if(calls.begin(), calls.end(), [](auto* call) { return !call->isFinished(); });
    if (unanswered == calls.end()) break;
    (*unanswered)->waitForFinished();
  }
}

void BalloonNotification::Show(const QString& name, const QString& text) {
  Close();
  QDBusConnection bus = QDBusConnection::sessionBus();
  // A failed connection leaves the flag false, so the next Show tries again.
  if (!listening_) {
    listening_ = bus.connect(kService, kPath, kInterface, QStringLiteral("NotificationClosed"), this,
                             SLOT(NotificationClosed(uint, uint)));
  }
  const unsigned request = ++request_;
  wanted_ = true;
  Send(NotifyCall(name, text), [this, request](QDBusPendingCallWatcher* call) { Answered(call, request); });
}

void BalloonNotification::Close() {
  wanted_ = false;
  // A notice still on its way has no id yet; clearing wanted_ makes Answered close it later.
  if (id_ == 0) return;
  CloseNotification(id_);
  id_ = 0;
}

void BalloonNotification::Send(const QDBusMessage& call,
                               std::function<void(QDBusPendingCallWatcher*)> answered) {
  auto* watcher =
      new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call, kAnswerWithinMs), this);
  connect(watcher, &QDBusPendingCallWatcher::finished, this, [answered](QDBusPendingCallWatcher* call) {
    // Deleted later because the watcher is still emitting its signal here.
    call->deleteLater();
    if (answered) answered(call);
  });
}

void BalloonNotification::CloseNotification(uint id) {
  Send(Call(QStringLiteral("CloseNotification"), {id}), nullptr);
}

void BalloonNotification::Answered(QDBusPendingCallWatcher* call, unsigned request) {
  const QDBusPendingReply<uint> reply = *call;
  // After an error or a timeout there is no id to keep or close.
  if (reply.isError()) return;
  // If notices 1 and 2 are asked for in quick succession, the answer to 1 finds request_ at 2, so
  // notice 1 is closed.
  if (request == request_ && wanted_)
    id_ = reply.value();
  else
    CloseNotification(reply.value());
}

void BalloonNotification::NotificationClosed(uint id, uint) {
  // Close has already zeroed id_ when the service confirms it, so the program's own closing does
  // not count as a dismissal.
  if (id == 0 || id != id_) return;
  id_ = 0;
  wanted_ = false;
  if (dismissed_) dismissed_();
}

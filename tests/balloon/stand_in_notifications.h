// A stand-in for the desktop's notification service on a private bus daemon that the test starts
// and stops: it records the notices asked for and taken down, answers at once or when told, and
// can take a notice down by itself as a user closing it would.
#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>
#include <vector>

#include "tests/system/stand_in_logind.h"

struct Notice {
  uint id;
  QString appName, appIcon, summary, body;
  uint replacesId;
  QStringList actions;
  QVariantMap hints;
  int expireTimeout;
};

class StandInNotifications : public QObject, protected QDBusContext {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

 public:
  std::vector<Notice> notices;  // every Notify, in order
  QStringList calls;            // "Notify 1", "CloseNotification 1", in order
  // While set, Notify is answered only by AnswerHeldCalls.
  bool holdAnswers = false;
  // Told of every call as it is recorded, with its line of `calls`.
  std::function<void(const QString& call)> told;

  void AnswerHeldCalls();
  // The service takes notice `id` down by itself, as when the user closes it.
  void Dismiss(uint id);
  // Starts afresh: nothing recorded, answers at once, the next notice is number 1.
  void Forget();

 public slots:
  uint Notify(const QString& appName, uint replacesId, const QString& appIcon, const QString& summary,
              const QString& body, const QStringList& actions, const QVariantMap& hints, int expireTimeout);
  void CloseNotification(uint id);
  QStringList GetCapabilities() { return {"body"}; }

 signals:
  void NotificationClosed(uint id, uint reason);

 private:
  void Record(const QString& call);

  uint lastId_ = 0;
  std::vector<std::pair<QDBusMessage, uint>> held_;
};

// The stand-in serving the notification service's name on a private bus; both go with it.
class NotificationsOnPrivateBus {
 public:
  NotificationsOnPrivateBus();
  ~NotificationsOnPrivateBus();
  NotificationsOnPrivateBus(const NotificationsOnPrivateBus&) = delete;
  NotificationsOnPrivateBus& operator=(const NotificationsOnPrivateBus&) = delete;

  // False when the daemon did not start or the stand-in could not take the service's name.
  bool Serving() const { return serving_; }
  const QString& address() const { return bus_.address(); }
  StandInNotifications& service() { return service_; }

  // The calls recorded once there are that many (waiting up to 5 s), and any that follow shortly
  // after.
  QStringList CallsOnceThereAre(int count);

 private:
  PrivateBus bus_;
  StandInNotifications service_;
  bool serving_ = false;
};

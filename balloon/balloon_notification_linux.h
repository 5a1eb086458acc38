#pragma once
// The balloon's notice handed to the desktop's notification service
// (org.freedesktop.Notifications on the session bus), for window systems that leave a window's
// place to themselves, where no balloon can be put at a screen corner. The notice is urgent
// (critical: it stays until taken down), under the program's name and icon (the icon of its
// desktop entry, QGuiApplication::desktopFileName()). Calls never wait for the service: a notice
// taken down before the service has answered is taken down once it answers. Only the end waits,
// a little, so that what is on its way reaches the service before the program is gone.
#include <QObject>
#include <QString>
#include <functional>

class QDBusMessage;
class QDBusPendingCallWatcher;

class BalloonNotification : public QObject {
  Q_OBJECT

 public:
  // `dismissed` runs when the service takes the notice down by itself (the user closed it).
  explicit BalloonNotification(std::function<void()> dismissed);
  // Takes the notice down.
  ~BalloonNotification() override;

  // Puts a notice holding `text` up, titled and signed with the program's name `name`.
  void Show(const QString& name, const QString& text);
  // Takes the notice down, if one is up or on its way.
  void Close();

 private slots:
  void NotificationClosed(uint id, uint reason);

 private:
  // Sends the call; `answered` runs with its answer, if there is one in time.
  void Send(const QDBusMessage& call, std::function<void(QDBusPendingCallWatcher*)> answered);
  void Answered(QDBusPendingCallWatcher* call, unsigned request);
  void CloseNotification(uint id);

  std::function<void()> dismissed_;
  bool listening_ = false;
  unsigned request_ = 0;  // counts the notices asked for; the latest is the one wanted
  bool wanted_ = false;   // whether the latest notice asked for is to stay up
  uint id_ = 0;           // the service's id of the notice up; 0 for none
};

// A stand-in logind on a private bus daemon that the test starts and stops, for tests of shutdown,
// restart and keeping the computer awake. The program reaches it through DBUS_SYSTEM_BUS_ADDRESS;
// the real logind is never called.
#pragma once

#include <QDBusContext>
#include <QDBusUnixFileDescriptor>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A bus daemon of the test's own, gone with it. Anyone may own any name and call anything; no
// services are started on demand.
class PrivateBus {
 public:
  PrivateBus();
  ~PrivateBus();
  PrivateBus(const PrivateBus&) = delete;
  PrivateBus& operator=(const PrivateBus&) = delete;

  // Empty when the daemon did not start.
  const QString& address() const { return address_; }

 private:
  QTemporaryDir folder_;
  QProcess daemon_;
  QString address_;
};

// The logind manager object as far as shutdown, restart and inhibitors go. It records each call.
// Shutdown and restart it never answers, as a logind busy asking polkit would: the caller must
// not wait for the answer. An inhibitor it grants as logind does, as the writing end of a pipe,
// and records when the caller has closed it.
class StandInLogind : public QObject, protected QDBusContext {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")

 public:
  // "PowerOff(false)", "Inhibit(idle, who, why, block) = fd 1", "fd 1 closed" and the like.
  QStringList calls;

 signals:
  void Recorded(const QString& call);

 public slots:
  void PowerOff(bool interactive) { RecordUnanswered("PowerOff", interactive); }
  void Reboot(bool interactive) { RecordUnanswered("Reboot", interactive); }
  QDBusUnixFileDescriptor Inhibit(const QString& what, const QString& who, const QString& why, const QString& mode);

 private:
  void Record(const QString& call);
  void RecordUnanswered(const QString& method, bool interactive);
  void RecordWhenClosed(int readingEnd, int number);

  int inhibitors_ = 0;
};

// The stand-in serving logind's name on a private bus; both go with it.
class LogindOnPrivateBus {
 public:
  LogindOnPrivateBus();
  ~LogindOnPrivateBus();
  LogindOnPrivateBus(const LogindOnPrivateBus&) = delete;
  LogindOnPrivateBus& operator=(const LogindOnPrivateBus&) = delete;

  // False when the daemon did not start or the stand-in could not take logind's place.
  bool Serving() const { return serving_; }
  const QString& address() const { return bus_.address(); }

  // The calls recorded once there are that many (waiting up to 5 s), and any that follow shortly
  // after, as "PowerOff(false)" and the like.
  QStringList CallsOnceThereAre(int count);

 private:
  PrivateBus bus_;
  StandInLogind logind_;
  bool serving_ = false;
};

void PointSystemBusAt(const QString& address);

// Runs the event loop for that long.
void ProcessEventsFor(int milliseconds);

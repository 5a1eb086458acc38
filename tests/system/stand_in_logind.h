// A stand-in logind on a private bus daemon that the test starts and stops, for tests of shutdown
// and restart. The program reaches it through DBUS_SYSTEM_BUS_ADDRESS; the real logind is never
// called.
#pragma once

#include <QDBusContext>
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

// The logind manager object as far as shutdown and restart go. It records each call and never
// answers, as a logind busy asking polkit would: the caller must not wait for the answer.
class StandInLogind : public QObject, protected QDBusContext {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")

 public:
  QStringList calls;

 public slots:
  void PowerOff(bool interactive) { Record("PowerOff", interactive); }
  void Reboot(bool interactive) { Record("Reboot", interactive); }

 private:
  void Record(const QString& method, bool interactive);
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

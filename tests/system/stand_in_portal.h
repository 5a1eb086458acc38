// A stand-in desktop portal, as far as inhibiting the session goes, for tests of keeping the
// computer awake. The program reaches it on the session bus; no real portal is ever called.
#pragma once

#include <QDBusContext>
#include <QDBusObjectPath>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

// What the portal does with an Inhibit call.
enum class PortalAnswer {
  kGrant,        // answers at once with a new request
  kGrantSlowly,  // answers with a new request after a second
  kRefuse,       // answers with an error, as a portal without a backend for it does
};

// org.freedesktop.portal.Inhibit on /org/freedesktop/portal/desktop. Each request it grants is
// an org.freedesktop.portal.Request object of its own, gone once the caller has closed it.
class StandInPortal : public QObject, protected QDBusContext {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Inhibit")

 public:
  explicit StandInPortal(PortalAnswer answer) : answer_(answer) {}

  // "Inhibit(\"\", 12, reason 闹铃已设定) = /org/freedesktop/portal/desktop/request/1",
  // "Inhibit(...) refused", "Close(/org/freedesktop/portal/desktop/request/1)".
  QStringList calls;

  // Records a call to one of its requests.
  void Record(const QString& call);

 signals:
  void Recorded(const QString& call);

 public slots:
  QDBusObjectPath Inhibit(const QString& window, uint flags, const QVariantMap& options);

 private:
  PortalAnswer answer_;
  int requests_ = 0;
};

// One granted request, owned by its portal: Close records the call and ends the request.
class StandInPortalRequest : public QObject, protected QDBusContext {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Request")

 public:
  StandInPortalRequest(StandInPortal& portal, QString path)
      : QObject(&portal), portal_(portal), path_(std::move(path)) {}

 public slots:
  void Close();

 private:
  StandInPortal& portal_;
  QString path_;
};

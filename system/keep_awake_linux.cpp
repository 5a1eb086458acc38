// Linux: the desktop portal's Inhibit on the session bus, for suspend and idle, let go by closing
// the request it returns. Where no portal answers (none runs, or it lacks the call, or refuses
// it), logind's inhibitor on the system bus, let go by closing its descriptor: "idle" in block
// mode, not "sleep", so that a suspend the user asks for still goes ahead. Both are held on a
// connection of the program's own that stays open; when the program ends, they go with it.
// Requests go out one after another, in the order asked, from a thread of their own, so that
// neither connecting to a bus nor a service that is slow to answer holds up the window.
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDBusUnixFileDescriptor>
#include <QString>
#include <QThreadPool>
#include <QVariantMap>
#include <string_view>

#include "system/bus_connection_linux.h"
#include "system/keep_awake_requests.h"
#include "texts/gbk.h"
#include "texts/system_texts.h"

namespace {

// How long a service may take to answer before it counts as not there.
constexpr int kAnswerMilliseconds = 5000;

constexpr uint kInhibitSuspend = 4;
constexpr uint kInhibitIdle = 8;

QString Utf8Text(std::string_view gbk) { return QString::fromStdString(Utf8FromGbkReplacing(gbk)); }

// The path of the portal's request that holds the computer awake; empty when the portal did not
// grant one.
QString InhibitThroughPortal(const QString& busAddress) {
  QDBusConnection bus = BusAt(busAddress);
  if (!bus.isConnected()) return {};
  QDBusMessage request = QDBusMessage::createMethodCall(
      QStringLiteral("org.freedesktop.portal.Desktop"), QStringLiteral("/org/freedesktop/portal/desktop"),
      QStringLiteral("org.freedesktop.portal.Inhibit"), QStringLiteral("Inhibit"));
  const QString noWindow;
  request << noWindow << (kInhibitSuspend | kInhibitIdle)
          << QVariantMap{{QStringLiteral("reason"), Utf8Text(texts::闹铃已设定)}};
  const QDBusReply<QDBusObjectPath> handle = bus.call(request, QDBus::Block, kAnswerMilliseconds);
  return handle.isValid() ? handle.value().path() : QString();
}

void ClosePortalRequest(const QString& busAddress, const QString& requestPath) {
  QDBusConnection bus = BusAt(busAddress);
  if (!bus.isConnected()) return;
  const QDBusMessage close =
      QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.portal.Desktop"), requestPath,
                                     QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Close"));
  bus.call(close, QDBus::Block, kAnswerMilliseconds);
}

// logind's idle inhibitor, held while its descriptor stays open; not valid when none was granted.
QDBusUnixFileDescriptor InhibitThroughLogind(const QString& busAddress) {
  QDBusConnection bus = BusAt(busAddress);
  if (!bus.isConnected()) return {};
  QDBusMessage request = QDBusMessage::createMethodCall(
      QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
      QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("Inhibit"));
  request << QStringLiteral("idle") << Utf8Text(texts::程序名) << Utf8Text(texts::闹铃已设定)
          << QStringLiteral("block");
  const QDBusReply<QDBusUnixFileDescriptor> inhibitor = bus.call(request, QDBus::Block, kAnswerMilliseconds);
  return inhibitor.isValid() ? inhibitor.value() : QDBusUnixFileDescriptor();
}

class BusRequests : public KeepAwake::Requests {
 public:
  BusRequests() { sender_.setMaxThreadCount(1); }

  void Hold() override {
    sender_.start([this, session = SessionBusAddress(), system = SystemBusAddress()] { Take(session, system); });
  }

  void LetGo() override {
    sender_.start([this] { Release(); });
  }

 private:
  void Take(const QString& sessionBus, const QString& systemBus) {
    portalBus_ = sessionBus;
    portalRequest_ = InhibitThroughPortal(sessionBus);
    if (portalRequest_.isEmpty()) logindInhibitor_ = InhibitThroughLogind(systemBus);
  }

  void Release() {
    if (!portalRequest_.isEmpty()) ClosePortalRequest(portalBus_, portalRequest_);
    portalRequest_.clear();
    logindInhibitor_ = QDBusUnixFileDescriptor();
  }

  // What is held, touched by the sending thread alone.
  QString portalBus_;
  QString portalRequest_;
  QDBusUnixFileDescriptor logindInhibitor_;
  // Declared last, so that it goes first: it waits for the requests still to go out, which use
  // what is held.
  QThreadPool sender_;
};

}  // namespace

std::unique_ptr<KeepAwake::Requests> SystemKeepAwakeRequests() { return std::make_unique<BusRequests>(); }

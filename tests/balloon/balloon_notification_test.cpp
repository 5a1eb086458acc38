// Where the window system places windows itself, the balloon goes to the desktop's notification
// service: here a stand-in on a private session bus that records every call. The notice comes and
// goes exactly when a drawn balloon would.
#include <QApplication>
#include <QGuiApplication>
#include <QTest>
#include <functional>

#include "balloon/balloon_tip.h"
#include "balloon/window_placement_qt.h"
#include "tests/alarm/main_window_fixture.h"
#include "tests/ui/wait_until.h"
#include "tests/balloon/stand_in_notifications.h"
#include "texts/system_texts.h"
#include "ui/top_level_window_qt.h"
#include "balloon/balloon_window.h"

// Calls read as text in the test's messages.
void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace {

// One stand-in service for the whole test program: the program's session bus connection is made
// once, on its first notice.
NotificationsOnPrivateBus* service = nullptr;

class NotificationServiceEnvironment : public testing::Environment {
 public:
  void SetUp() override {
    service = new NotificationsOnPrivateBus;
    qputenv("DBUS_SESSION_BUS_ADDRESS", service->address().toUtf8());
  }
  void TearDown() override { delete service; }
};
const auto* const kEnvironment = testing::AddGlobalTestEnvironment(new NotificationServiceEnvironment);

balloon::Settings HidingAfter(int milliseconds) {
  balloon::Settings settings = balloon::k气球提示框1;
  settings.autoHideMs = milliseconds;
  return settings;
}

}  // namespace

class BalloonNotificationTest : public MainWindowTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(service && service->Serving()) << "no stand-in notification service on a private bus";
    service->service().Forget();
    QGuiApplication::setDesktopFileName(QStringLiteral("zorvek-alarm-clock"));
    MainWindowTest::SetUp();
    window->Widget().show();
    QApplication::setActiveWindow(&window->Widget());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window->Widget()));
    Make(balloon::k气球提示框1);
  }
  void TearDown() override {
    tip.reset();
    window.reset();
    ProcessEventsFor(100);  // the calls of the ends reach the stand-in before the next test
  }

  void Make(const balloon::Settings& settings) {
    tip = std::make_unique<BalloonTip>(window->Widget(), settings,
                                       BalloonTip::Shows::ThroughNotificationService);
    closed = 0;
    tip->OnBalloonClosed([this] { ++closed; });
  }
  void Show(bool autoHide = true) { tip->ShowBalloon(400, 300, texts::时间到了, -1, autoHide); }
  QStringList Calls(int count) { return service->CallsOnceThereAre(count); }
  StandInNotifications& standIn() { return service->service(); }

  std::unique_ptr<BalloonTip> tip;
  int closed = 0;
};

TEST_F(BalloonNotificationTest, TheBalloonsTextGoesUpAsAnUrgentNoticeUnderTheProgramsNameAndIcon) {
  Show();
  ASSERT_EQ(Calls(1), QStringList{"Notify 1"});
  const Notice& notice = standIn().notices.at(0);
  EXPECT_EQ(notice.appName, QStringLiteral("Zorvek多功能闹钟"));
  EXPECT_EQ(notice.summary, QStringLiteral("Zorvek多功能闹钟"));
  EXPECT_EQ(notice.body, QStringLiteral("您设定的时间到了"));
  EXPECT_EQ(notice.appIcon, QStringLiteral("zorvek-alarm-clock"));
  EXPECT_EQ(notice.hints.value("desktop-entry").toString(), QStringLiteral("zorvek-alarm-clock"));
  const QVariant urgency = notice.hints.value("urgency");
  EXPECT_EQ(urgency.metaType(), QMetaType::fromType<uchar>());  // a byte, as the service reads it
  EXPECT_EQ(urgency.toInt(), 2);                                // critical
  EXPECT_EQ(notice.replacesId, 0u);
  EXPECT_TRUE(notice.actions.isEmpty());
  EXPECT_EQ(notice.expireTimeout, 0);  // the program takes it down itself

  ASSERT_TRUE(tip->Balloon().has_value());
  EXPECT_EQ(tip->Balloon()->text, texts::时间到了);
  EXPECT_FALSE(tip->Window()->isVisible());  // no drawn balloon besides the notice
  EXPECT_EQ(QApplication::activeWindow(), &window->Widget());
}

TEST_F(BalloonNotificationTest, WhateverHidesABalloonTakesTheNoticeDown) {
  // Only the balloon whose own time is the cause hides itself soon, so that no other cause is
  // beaten to it by its timer on a slow machine.
  const int longerThanTheTest = balloon::k气球提示框1.autoHideMs;
  const struct {
    const char* name;
    int autoHideMs;
    std::function<void()> cause;
  } causes[] = {
      {"click in the main window", longerThanTheTest,
       [&] { QTest::mouseClick(Find<QWidget>("标签8"), Qt::LeftButton); }},
      {"key press", longerThanTheTest, [&] { QTest::keyClick(Find<QWidget>("编辑框1"), Qt::Key_A); }},
      {"the program losing the activation", longerThanTheTest,
       [&] {
         QEvent deactivate(QEvent::ApplicationDeactivate);
         QApplication::sendEvent(qApp, &deactivate);
       }},
      {"the auto-hide time running out", 500,
       [&] { WaitUntil([&] { return !tip->Balloon().has_value(); }, 10000); }},
      {"the main window's end", longerThanTheTest, [&] { window.reset(); }},
  };
  for (const auto& [name, autoHideMs, cause] : causes) {
    SCOPED_TRACE(name);
    TearDown();
    SetUp();
    Make(HidingAfter(autoHideMs));
    Show();
    const QStringList beforeTheCause = Calls(1);
    ASSERT_EQ(beforeTheCause.value(0), "Notify 1");
    // Its own time may already have run out while the notice went up.
    if (autoHideMs == longerThanTheTest) EXPECT_EQ(beforeTheCause.size(), 1);
    cause();
    EXPECT_FALSE(tip->Balloon().has_value());
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Calls(2), QStringList({"Notify 1", "CloseNotification 1"}));
  }
}

TEST_F(BalloonNotificationTest, ANewBalloonReplacesTheNotice) {
  Show();
  Calls(1);
  Show();
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(Calls(3), QStringList({"Notify 1", "CloseNotification 1", "Notify 2"}));
  EXPECT_TRUE(tip->Balloon().has_value());
}

TEST_F(BalloonNotificationTest, ANoticeHiddenBeforeTheServiceAnswersGoesOnceItAnswers) {
  standIn().holdAnswers = true;
  Show();
  Show();  // replaced before the first answer
  Calls(2);
  QTest::mouseClick(Find<QWidget>("标签8"), Qt::LeftButton);
  EXPECT_EQ(closed, 2);
  standIn().AnswerHeldCalls();
  QStringList calls = Calls(4);
  EXPECT_EQ(calls.mid(0, 2), QStringList({"Notify 1", "Notify 2"}));
  calls = calls.mid(2);
  calls.sort();
  EXPECT_EQ(calls, QStringList({"CloseNotification 1", "CloseNotification 2"}));
}

TEST_F(BalloonNotificationTest, TheNoticeClosedOnTheDesktopHidesTheBalloon) {
  Show();
  Calls(1);
  standIn().Dismiss(1);
  EXPECT_TRUE(WaitUntil([&] { return !tip->Balloon().has_value(); }));
  EXPECT_EQ(closed, 1);
  QTest::mouseClick(Find<QWidget>("标签8"), Qt::LeftButton);  // nothing left to take down
  EXPECT_EQ(Calls(2), QStringList{"Notify 1"});
}

TEST(WindowPlacementTest, OnlyWaylandKeepsWindowsFromWhereTheyAreAsked) {
  EXPECT_TRUE(WindowsGoWhereAsked());  // the tests' offscreen platform
  EXPECT_EQ(BalloonTip::WhereThisWindowSystemShows(), BalloonTip::Shows::InBalloonWindow);
}

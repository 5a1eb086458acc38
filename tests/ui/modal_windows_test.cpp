// The Help and About windows: their designs, modality over the main window, Esc, the link.
#include <QApplication>
#include <QDesktopServices>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <functional>
#include <set>

#include "alarm/clock_display.h"
#include "alarm/help_about_designs.h"
#include "alarm/help_about_windows.h"
#include "ui/link_label_qt.h"
#include "ui/modal_window.h"
#include "tests/alarm/main_window_fixture.h"
#include "tests/ui/modal_open.h"

namespace {

// Opens the Help and About windows and compares them with tables of expected values, then tests
// the link label and what modality does to the main window. WhileOpen calls the opening function,
// which returns once the modal window is closed, and meanwhile runs the checks from a timer and
// presses Esc. For the link test BrowserRecorder takes the place of the desktop's browser and
// keeps the addresses in order.
struct ExpectedControl {
  const char* name;
  const char* parent;  // nullptr: the window itself
  QRect geometry;
  const char* text;
};

struct ExpectedWindow {
  const WindowDesign& design;
  const char* title;
  QSize clientSize;
  std::vector<ExpectedControl> controls;
};

// Records the addresses the desktop is asked to open.
class BrowserRecorder : public QObject {
  Q_OBJECT
 public:
  // Qt calls the handler by its name through the meta-object, so Open must stay a slot of that
  // name, and the class needs the .moc include at the end.
  BrowserRecorder() { QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "Open"); }
  // Without this, Qt would go on sending http addresses to a destroyed object.
  ~BrowserRecorder() override { QDesktopServices::unsetUrlHandler(QStringLiteral("http")); }
  std::vector<QUrl> opened;
 public slots:
  void Open(const QUrl& url) { opened.push_back(url); }
};

}  // namespace

TEST(ModalWindowTest, HelpAndAboutStandAsDesigned) {
  const ExpectedWindow windows[] = {
      {HelpWindowDesign(), "帮助..", {301, 77},
       {{"标签1", nullptr, {16, 8, 144, 24}, "注意事项："},
        {"标签2", nullptr, {16, 32, 296, 16}, "1：比如2点，要填写2，不能填02，分与秒也一样。"},
        {"标签3", nullptr, {16, 48, 296, 16}, "2：设置完毕后，一定不要忘记点开始。"}}},
      {AboutWindowDesign(), "关于...", {259, 151},
       {{"标签1", nullptr, {25, 5, 224, 24}, "Zorvek多功能闹钟v1.1"},
        {"分组框1", nullptr, {16, 32, 232, 104}, "关于"},
        {"标签2", "分组框1", {24, 19, 80, 16}, "作  者：Zorvek"},
        {"标签3", nullptr, {40, 68, 120, 16}, nullptr},
        {"标签4", nullptr, {78, 97, 94, 16}, nullptr},
        {"标签5", nullptr, {57, 110, 136, 16}, nullptr}}},
  };
  for (const ExpectedWindow& expected : windows) {
    SCOPED_TRACE(expected.title);
    WhileOpen([&] { EXPECT_TRUE(OpenModal(expected.design)); }, [&](QWidget& window) {
      EXPECT_EQ(window.windowTitle(), QString::fromUtf8(expected.title));
      EXPECT_EQ(window.size(), expected.clientSize);
      // Equal minimum and maximum sizes are what keep the user from resizing the window.
      EXPECT_EQ(window.minimumSize(), window.maximumSize());
      EXPECT_FALSE(window.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
      EXPECT_TRUE(window.windowFlags() & Qt::WindowCloseButtonHint);
      EXPECT_EQ(window.windowModality(), Qt::ApplicationModal);
      EXPECT_FALSE(window.windowIcon().isNull());
      for (const ExpectedControl& c : expected.controls) {
        SCOPED_TRACE(c.name);
        // A parent name that is not found gives null here, and the comparison with the control's
        // real parent then fails.
        QWidget* parent = c.parent ? window.findChild<QWidget*>(QString::fromUtf8(c.parent)) : &window;
        auto* control = window.findChild<QWidget*>(QString::fromUtf8(c.name));
        // A failed ASSERT leaves only this lambda: the window's other controls go unchecked, but
        // WhileOpen still closes it and the loop goes on.
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->parentWidget(), parent);
        // Geometry is relative to the parent: 标签2 at (24, 19) in 分组框1 at (16, 32) stands at (40,
        // 51) in the window.
        EXPECT_EQ(control->geometry(), c.geometry);
        EXPECT_EQ(control->focusPolicy(), Qt::NoFocus);
        // The cast to QLabel holds only while the tables list nothing but group boxes and labels.
        const QString shown = qobject_cast<QGroupBox*>(control) ? static_cast<QGroupBox*>(control)->title()
                                                                 : static_cast<QLabel*>(control)->text();
        // A null text means the wording is not compared here; the width check below still applies
        // to whatever is shown.
        if (c.text) {
          EXPECT_EQ(shown, QString::fromUtf8(c.text));
        }
        EXPECT_LE(control->fontMetrics().horizontalAdvance(shown), c.geometry.width());
      }
    });
  }
}

TEST(ModalWindowTest, AboutTextsAreOurOwnAndTheLinkIsRed) {
  const WindowDesign& about = AboutWindowDesign();
  WhileOpen([&] { OpenModal(about); }, [](QWidget& window) {
    auto text = [&](const char* name) { return window.findChild<QLabel*>(QString::fromUtf8(name))->text(); };
    EXPECT_TRUE(text("标签3").startsWith(QString::fromUtf8("交流QQ：")));
    EXPECT_TRUE(text("标签4").endsWith(QString::fromUtf8("首发")));
    EXPECT_EQ(QUrl(text("标签5")).host(), QStringLiteral("bbs.example.com"));
    auto* link = window.findChild<QLabel*>(QStringLiteral("标签5"));
    EXPECT_EQ(link->palette().color(QPalette::WindowText), QColor(255, 0, 0));
  });
}

TEST(ModalWindowTest, LinkOpensItsTargetOnThePressOfTheLeftButtonOnly) {
  BrowserRecorder browser;
  QWidget window;
  auto* link = new QLabel(QStringLiteral("http://bbs.example.com"), &window);
  auto* other = new QLabel(QStringLiteral("elsewhere"), &window);
  other->move(0, 40);
  // The target differs from the label's text by its query, so the address recorded below shows
  // which of the two was opened.
  MakeLink(*link, "http://bbs.example.com/?fromuid=52817");
  window.show();
  EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);
  QTest::mousePress(link, Qt::LeftButton);
  ASSERT_EQ(browser.opened.size(), 1u);  // before the release
  EXPECT_EQ(browser.opened[0], QUrl(QStringLiteral("http://bbs.example.com/?fromuid=52817")));
  QTest::mouseRelease(link, Qt::LeftButton);
  QTest::mouseClick(link, Qt::RightButton);
  QTest::mouseClick(other, Qt::LeftButton);
  // Still one: the release, the right click and the click on the plain label must each add
  // nothing.
  EXPECT_EQ(browser.opened.size(), 1u);
}

TEST_F(MainWindowTest, WhileHelpIsOpenTheClockRunsAndTheMainWindowTakesNoInput) {
  window->Widget().show();
  w().时钟1.OnTick([this] { ShowClock(w()); });
  w().时钟1.SetPeriod(1000);
  int clicks = 0;
  w().按钮2.OnClicked([&] { ++clicks; });
  // Clicks come through the window system, as a user's do, so that modality applies to them.
  auto clickStart = [&] {
    QWidget* start = Find<QPushButton>("按钮2");
    // The window handle expects a position in the window's coordinates, hence the mapping from the
    // button's centre.
    QTest::mouseClick(window->Widget().windowHandle(), Qt::LeftButton, {},
                      start->mapTo(&window->Widget(), start->rect().center()));
  };
  std::set<std::string> shownTimes;
  WhileOpen(OpenHelpWindow, [&](QWidget&) {
    // Twelve waits of 250 ms make about three seconds, room for the one-second timer to change the
    // caption at least twice.
    for (int i = 0; i < 12; ++i) {
      clickStart();
      QTest::qWait(250);
      shownTimes.insert(w().标签8.Caption());
    }
  });
  EXPECT_GE(shownTimes.size(), 3u);  // "0", then two seconds at least
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(window->Widget().isEnabled());
  // The same click now counts, which shows that the zero above came from modality and not from a
  // click that missed the button.
  clickStart();
  EXPECT_EQ(clicks, 1);
}

#include "modal_windows_test.moc"
#include "ui/top_level_window_qt.h"

// Keyboard: Esc closes the main window from anywhere in it; Tab visits the focusable controls;
// every control can be worked from the keyboard alone.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSet>
#include <QTest>
#include <functional>
#include <string>
#include <utility>

#include "tests/alarm/main_window_fixture.h"
#include "ui/top_level_window_qt.h"

namespace {

// Sends key presses to the main window and checks which control takes them and what follows. The
// KeyboardTest fixture shows the window and waits until it is active, because
// QApplication::focusWidget() is null while no window of the program is active. Tests then set the
// focus by object name and type into whatever widget really holds it. The names listed here are
// the ones Tab must reach, and FocusedControl turns the real focus back into such a name.
const char* const kFocusable[] = {"按钮4",   "按钮3",  "组合框1", "组合框2",   "组合框3",
                                  "组合框4", "组合框5", "组合框6", "重启x",     "关机x",
                                  "关闭程序x", "按钮2",  "闹铃x",   "运行程序x", "进程组合框",
                                  "编辑框1", "按钮1"};

// The named control that holds the focus: a combo box's edit field counts as its box.
QString FocusedControl() {
  QWidget* focus = QApplication::focusWidget();
  // qobject_cast gives null for a null parent, so a focus widget without a parent keeps its own
  // name.
  if (focus && qobject_cast<QComboBox*>(focus->parentWidget())) focus = focus->parentWidget();
  return focus ? focus->objectName() : QString();
}

}  // namespace

class KeyboardTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    window->Widget().show();
    QApplication::setActiveWindow(&window->Widget());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window->Widget()));
  }
};

TEST_F(KeyboardTest, EscClosesTheWindowWhereverTheFocusIs) {
  for (const char* focused : {"组合框4", "编辑框1", "按钮2"}) {
    SCOPED_TRACE(focused);
    // The first pass uses the window the fixture made. Each pass ends by destroying its closed
    // window, so the next one has to build, show and activate a new one.
    if (!window) SetUp();
    Find<QWidget>(focused)->setFocus();
    // The key goes to the focused widget, not to the window, so Esc has to work from inside that
    // control.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(window->Widget().isVisible());
    window.reset();
  }
}

// The window system hands Esc to the main window, which has the keyboard focus while a list of
// one of its boxes is open; the list must take it, and only the list.
TEST_F(KeyboardTest, EscWithAListOpenClosesOnlyTheList) {
  w().进程组合框.AppendItem("first");  // an empty list does not drop down
  for (const char* name : {"组合框4", "进程组合框"}) {
    SCOPED_TRACE(name);
    QApplication::setActiveWindow(&window->Widget());  // offscreen, a closed list keeps it
    auto* box = Find<QComboBox>(name);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Down, Qt::AltModifier);
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    // The QWindow overload sends the key in as a window-system event, so Qt itself decides whether
    // the open list or the window gets it; the QWidget overload would settle that beforehand.
    QTest::keyClick(window->Widget().windowHandle(), Qt::Key_Escape);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_TRUE(window->Widget().isVisible());
    // With the window gone, the next box could not be tried, and its failures would only hide this
    // one.
    if (!window->Widget().isVisible()) return;
  }
}

TEST_F(KeyboardTest, ClosingStopsBothTimers) {
  // Both periods start above zero, so the zeros read below can only come from closing.
  w().时钟1.SetPeriod(1000);
  w().时钟2.SetPeriod(500);
  window->Widget().close();
  EXPECT_EQ(w().时钟1.Period(), 0);
  EXPECT_EQ(w().时钟2.Period(), 0);
}

TEST_F(KeyboardTest, TabVisitsExactlyTheFocusableControls) {
  Find<QWidget>("按钮4")->setFocus();
  QSet<QString> visited;
  // Two rounds of the 17 names make 34 presses, so the focus must also wrap round from the last
  // control to the first. The set drops repeats and checks no order; a stray stop would show up as
  // an extra name.
  for (size_t i = 0; i < 2 * std::size(kFocusable); ++i) {
    visited.insert(FocusedControl());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
  QSet<QString> expected;
  for (const char* name : kFocusable) expected.insert(QString::fromUtf8(name));
  EXPECT_EQ(visited, expected);
}

TEST_F(KeyboardTest, SpaceTicksAndClearsTheFocusedCheckBox) {
  // Pairs each Qt object name with a pointer to the wrapper member, so that the key goes to the
  // widget and the state is read from the wrapper of the same control.
  const std::pair<const char*, CheckBox MainWindowControls::*> boxes[] = {
      {"重启x", &MainWindowControls::重启x},       {"关机x", &MainWindowControls::关机x},
      {"关闭程序x", &MainWindowControls::关闭程序x}, {"闹铃x", &MainWindowControls::闹铃x},
      {"运行程序x", &MainWindowControls::运行程序x}};
  for (const auto& [name, box] : boxes) {
    SCOPED_TRACE(name);
    Find<QWidget>(name)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ((w().*box).Checked(), 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ((w().*box).Checked(), 0);
  }
}

TEST_F(KeyboardTest, SpaceClicksTheFocusedButton) {
  const std::pair<const char*, PushButton MainWindowControls::*> buttons[] = {
      {"按钮4", &MainWindowControls::按钮4}, {"按钮3", &MainWindowControls::按钮3},
      {"按钮2", &MainWindowControls::按钮2}, {"按钮1", &MainWindowControls::按钮1}};
  for (const auto& [name, button] : buttons) {
    SCOPED_TRACE(name);
    int clicks = 0;
    (w().*button).OnClicked([&] { ++clicks; });
    Find<QWidget>(name)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(clicks, 1);
  }
}

TEST_F(KeyboardTest, TypingGoesIntoTheFocusedBox) {
  // Functions, not strings, because the text must be read after the typing; they also hide that
  // the edit box offers Content where the combo boxes offer Text.
  const std::pair<const char*, std::function<std::string()>> boxes[] = {
      {"组合框1", [&] { return w().组合框1.Text(); }},
      {"组合框6", [&] { return w().组合框6.Text(); }},
      {"进程组合框", [&] { return w().进程组合框.Text(); }},
      {"编辑框1", [&] { return w().编辑框1.Content(); }}};
  for (const auto& [name, text] : boxes) {
    SCOPED_TRACE(name);
    Find<QWidget>(name)->setFocus();
    QTest::keyClicks(QApplication::focusWidget(), "12a");
    EXPECT_EQ(text(), "12a");
  }
}

TEST_F(KeyboardTest, AltDownDropsTheProcessListAfterRefillingItAndEnterPicksAnItem) {
  int refills = 0;
  // The handler fills the list itself, so picking "second" further down works only if it ran
  // before the list opened.
  w().进程组合框.OnListAboutToDropDown([&] {
    ++refills;
    w().进程组合框.ClearList();
    w().进程组合框.AppendItem("first");
    w().进程组合框.AppendItem("second");
  });
  auto* box = Find<QComboBox>("进程组合框");
  box->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down, Qt::AltModifier);
  EXPECT_EQ(refills, 1);
  ASSERT_NE(QApplication::activePopupWidget(), nullptr);
  QWidget* list = box->view();
  // The refilled list has no current item, so the first Down goes to "first" and the next to
  // "second".
  QTest::keyClick(list, Qt::Key_Down);
  QTest::keyClick(list, Qt::Key_Down);
  QTest::keyClick(list, Qt::Key_Return);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  EXPECT_EQ(w().进程组合框.Text(), "second");
  EXPECT_TRUE(window->Widget().isVisible());
}

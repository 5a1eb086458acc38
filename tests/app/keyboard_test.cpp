// Keyboard: Esc closes the main window from anywhere in it; Tab visits the focusable controls.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSet>
#include <QTest>

#include "tests/app/main_window_fixture.h"

namespace {

// Sends simulated key presses to the shown main window and checks where the focus goes, whether
// the window closes and whether its timers stop. The fixture waits for the window to become active
// first, because the application has no focus widget to press keys on until then. Controls are
// found by object name and FocusedControl answers with such a name, so visited and expected stops
// compare as plain sets.
const char* const kFocusable[] = {"按钮4",   "按钮3",  "组合框1", "组合框2",   "组合框3",
                                  "组合框4", "组合框5", "组合框6", "重启x",     "关机x",
                                  "关闭程序x", "按钮2",  "闹铃x",   "运行程序x", "进程组合框",
                                  "编辑框1", "按钮1"};

// The named control that holds the focus: a combo box's edit field counts as its box.
QString FocusedControl() {
  QWidget* focus = QApplication::focusWidget();
  // Without this step an editable box would be reported under its inner line edit's name, which is
  // not in the list.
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
    // Each pass ends by destroying the window, so the later ones need a fresh one.
    if (!window) SetUp();
    Find<QWidget>(focused)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(window->Widget().isVisible());
    window.reset();
  }
}

TEST_F(KeyboardTest, ClosingStopsBothTimers) {
  // Nonzero periods first, so that the zeros below come from closing.
  w().时钟1.SetPeriod(1000);
  w().时钟2.SetPeriod(500);
  window->Widget().close();
  EXPECT_EQ(w().时钟1.Period(), 0);
  EXPECT_EQ(w().时钟2.Period(), 0);
}

TEST_F(KeyboardTest, TabVisitsExactlyTheFocusableControls) {
  Find<QWidget>("按钮4")->setFocus();
  QSet<QString> visited;
  // Two rounds, 34 presses for 17 names, leave room for a stop missing from the list to show up in
  // the set.
  for (size_t i = 0; i < 2 * std::size(kFocusable); ++i) {
    visited.insert(FocusedControl());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
  QSet<QString> expected;
  for (const char* name : kFocusable) expected.insert(QString::fromUtf8(name));
  EXPECT_EQ(visited, expected);
}

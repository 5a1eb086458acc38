// What a screen reader is told about each focusable control of the main window.
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <set>
#include <string>
#include <vector>

#include "tests/alarm/main_window_fixture.h"
#include "texts/system_texts.h"
#include "ui/top_level_window_qt.h"

namespace {

// One focusable control and what is to be reported for it, shared by the naming test and the label
// test.
struct Expected {
  const char* control;
  const char* name;
  const char* labelBeside;  // the label reported as the control's label, if any
};

// Also the complete list of controls that Tab reaches: a new one fails the first test until it has
// a row here. 按钮1 is named by a label's text plus its own caption, yet reports no label, hence its
// nullptr.
const Expected kNames[] = {
    {"按钮4", "帮助..", nullptr},
    {"按钮3", "关于..", nullptr},
    {"组合框1", "闹铃时间：年", "标签2"},
    {"组合框2", "闹铃时间：月", "标签3"},
    {"组合框3", "闹铃时间：日", "标签4"},
    {"组合框4", "闹铃时间：时", "标签5"},
    {"组合框5", "闹铃时间：分", "标签6"},
    {"组合框6", "闹铃时间：秒", "标签7"},
    {"重启x", "重启", nullptr},
    {"关机x", "关机", nullptr},
    {"关闭程序x", "关闭程序", nullptr},
    {"按钮2", "开 始", nullptr},
    {"闹铃x", "闹铃", nullptr},
    {"运行程序x", "运行程序", nullptr},
    {"进程组合框", "要关闭的程序：", "标签9"},
    {"编辑框1", "要运行的程序：", "标签10"},
    {"按钮1", "要运行的程序：浏览", nullptr},
};

std::string Told(QObject* control, QAccessible::Text what) {
  return QAccessible::queryAccessibleInterface(control)->text(what).toStdString();
}

std::string NameOf(QWidget* control) { return Told(control, QAccessible::Name); }

// The object names of all labels reported for the control, or an empty list. Comparing the whole
// list also catches a second, unwanted label.
std::vector<std::string> LabelsOf(QWidget* control) {
  std::vector<std::string> labels;
  const auto relations = QAccessible::queryAccessibleInterface(control)->relations(QAccessible::Label);
  for (const auto& [label, relation] : relations) {
    labels.push_back(label->object()->objectName().toStdString());
  }
  return labels;
}

}  // namespace

using AccessibilityTest = MainWindowTest;

TEST_F(AccessibilityTest, EveryFocusableControlIsNamedByItsCaptionOrItsLabels) {
  std::set<std::string> focusable;
  for (QWidget* widget : window->Widget().findChildren<QWidget*>()) {
    // Tests the Tab bit, which StrongFocus and WheelFocus contain and ClickFocus does not.
    const bool takesTab = widget->focusPolicy() & Qt::TabFocus;
    // A widget with a focus proxy hands its focus on, as a combo box's edit field does to the box,
    // so only the proxy counts. isVisibleTo leaves out hidden controls without needing the window
    // itself to be shown.
    if (takesTab && !widget->focusProxy() && widget->isVisibleTo(&window->Widget())) {
      focusable.insert(widget->objectName().toStdString());
    }
  }
  std::set<std::string> expected;
  for (const Expected& control : kNames) expected.insert(control.control);
  EXPECT_EQ(focusable, expected);

  for (const Expected& control : kNames) {
    SCOPED_TRACE(control.control);
    auto* widget = Find<QWidget>(control.control);
    // Ends the test here, since NameOf needs an existing widget.
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(NameOf(widget), control.name);
  }
}

TEST_F(AccessibilityTest, TheLabelBesideABoxIsReportedAsItsLabel) {
  for (const Expected& control : kNames) {
    SCOPED_TRACE(control.control);
    std::vector<std::string> expected;
    if (control.labelBeside) expected.push_back(control.labelBeside);
    EXPECT_EQ(LabelsOf(Find<QWidget>(control.control)), expected);
  }
}

TEST_F(AccessibilityTest, TheNameFollowsTheCaptionOfAButtonThatChangesIt) {
  // The table has this button as "开 始", so a name stored when the window was built would fail
  // here.
  w().按钮2.SetCaption(texts::暂停);
  EXPECT_EQ(NameOf(Find<QWidget>("按钮2")), "暂 停");
}

// The moment boxes hold numbers, and the hour and the minute can hold the same one: a box and its
// edit field are told by what the box is for, and what it holds is its value.
TEST_F(AccessibilityTest, ABoxIsNamedForWhatItIsForAndHoldsItsTextAsItsValue) {
  // Hour and minute both hold "8", so names taken from the content would be equal. The empty
  // seconds box must still have its name, and an empty value.
  const struct {
    const char* box;
    const char* text;
    const char* name;
  } kBoxes[] = {
      {"组合框4", "8", "闹铃时间：时"},
      {"组合框5", "8", "闹铃时间：分"},
      {"组合框6", "", "闹铃时间：秒"},
      {"进程组合框", "top", "要关闭的程序："},
  };
  // All boxes are filled before the first is checked, so the equal texts are there at the same
  // time.
  for (const auto& box : kBoxes) Find<QComboBox>(box.box)->setEditText(box.text);
  for (const auto& box : kBoxes) {
    SCOPED_TRACE(box.box);
    auto* widget = Find<QComboBox>(box.box);
    EXPECT_EQ(NameOf(widget), box.name);
    // The edit field is an accessible object of its own and is asked separately.
    EXPECT_EQ(NameOf(widget->lineEdit()), box.name);
    EXPECT_EQ(Told(widget, QAccessible::Value), box.text);
  }
}

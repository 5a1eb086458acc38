// What a screen reader is told about each focusable control of the main window.
#include <QAccessible>
#include <QComboBox>
#include <set>
#include <string>
#include <vector>

#include "tests/alarm/main_window_fixture.h"
#include "texts/system_texts.h"

namespace {

struct Expected {
  const char* control;
  const char* name;
  const char* labelBeside;  // the label reported as the control's label, if any
};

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

// The name a control is given. Qt's interface for a combo box gives its text as its name on Linux
// and leaves the label to the labelled-by relation (checked below); on the other platforms it
// gives the accessible name set on the box, so that is the one read for it here.
std::string NameOf(QWidget* control) {
  if (qobject_cast<QComboBox*>(control)) return control->accessibleName().toStdString();
  return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name).toStdString();
}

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
    const bool takesTab = widget->focusPolicy() & Qt::TabFocus;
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
  w().按钮2.SetCaption(texts::暂停);
  EXPECT_EQ(NameOf(Find<QWidget>("按钮2")), "暂 停");
}

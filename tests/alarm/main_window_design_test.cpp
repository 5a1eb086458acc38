// The built main window against its design: every control's kind, geometry, text and focus.
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyleOptionButton>

#include "ui/theme.h"
#include "tests/alarm/fake_clock.h"
#include "tests/alarm/main_window_fixture.h"
#include "ui/top_level_window_qt.h"

namespace {

// Selects the widget class a row is held against, and how its text is read and its width measured.
enum Kind { Button, Text, Combo, Check, Edit };

// A row of the design. Position and size are in pixels within the main window, the text is UTF-8,
// and FOCUS stands for Qt::StrongFocus when true and Qt::NoFocus when false.
struct Expected {
  Kind kind;
  const char* name;
  int x, y, width, height;
  const char* text;
  bool focus;
};

// Holds the texts of a freshly built window, hence "0" in both time labels and empty combo boxes.
// Two tests walk this table, so a control added here is checked for its place and for the room its
// text has.
const Expected kDesign[] = {
    {Button, "按钮4", 0, 0, 48, 20, "帮助..", true},
    {Button, "按钮3", 48, 0, 48, 20, "关于..", true},
    {Text, "标签13", 112, 3, 152, 16, "Zorvek多功能闹钟V1.1", false},
    {Text, "标签1", 8, 25, 55, 12, "现在时间：", false},
    {Text, "标签8", 65, 25, 160, 12, "0", false},
    {Text, "标签11", 8, 41, 57, 12, "闹铃时间：", false},
    {Text, "标签12", 65, 41, 160, 12, "0", false},
    {Combo, "组合框1", 7, 58, 50, 20, "", true},
    {Text, "标签2", 60, 60, 16, 16, "年", false},
    {Combo, "组合框2", 90, 58, 50, 20, "", true},
    {Text, "标签3", 141, 61, 16, 16, "月", false},
    {Combo, "组合框3", 170, 58, 50, 20, "", true},
    {Text, "标签4", 221, 61, 16, 16, "日", false},
    {Combo, "组合框4", 7, 81, 50, 20, "", true},
    {Text, "标签5", 60, 83, 16, 16, "时", false},
    {Combo, "组合框5", 90, 81, 50, 20, "", true},
    {Text, "标签6", 141, 84, 16, 16, "分", false},
    {Combo, "组合框6", 170, 81, 50, 20, "", true},
    {Text, "标签7", 221, 84, 16, 16, "秒", false},
    {Check, "重启x", 8, 110, 45, 12, "重启", true},
    {Check, "关机x", 66, 110, 48, 12, "关机", true},
    {Check, "关闭程序x", 123, 110, 72, 12, "关闭程序", true},
    {Button, "按钮2", 200, 109, 56, 32, "开 始", true},
    {Check, "闹铃x", 8, 130, 48, 12, "闹铃", true},
    {Check, "运行程序x", 123, 130, 72, 12, "运行程序", true},
    {Text, "标签9", 2, 152, 80, 16, "要关闭的程序：", false},
    {Combo, "进程组合框", 85, 150, 144, 20, "", true},
    {Text, "标签10", 2, 173, 80, 16, "要运行的程序：", false},
    {Edit, "编辑框1", 85, 172, 144, 20, "", true},
    {Button, "按钮1", 231, 172, 26, 20, "...", true},
};

QString ShownText(Kind kind, QWidget* widget) {
  switch (kind) {
    case Button: return static_cast<QPushButton*>(widget)->text();
    case Text: return static_cast<QLabel*>(widget)->text();
    case Combo: return static_cast<QComboBox*>(widget)->currentText();
    case Check: return static_cast<QCheckBox*>(widget)->text();
    case Edit: return static_cast<QLineEdit*>(widget)->text();
  }
  // The switch has no default, so compilers can warn when a new Kind lacks a case; this return
  // serves only values outside the enum.
  return {};
}

// qobject_cast gives null for a widget of another class, which turns into false here.
bool IsKind(Kind kind, QWidget* widget) {
  switch (kind) {
    case Button: return qobject_cast<QPushButton*>(widget);
    case Text: return qobject_cast<QLabel*>(widget);
    // The static_cast runs only after the left side has proved the class. A combo box that is not
    // editable fails, since the user must be able to type into it.
    case Combo: return qobject_cast<QComboBox*>(widget) && static_cast<QComboBox*>(widget)->isEditable();
    case Check: return qobject_cast<QCheckBox*>(widget);
    // An editable combo box has a QLineEdit of its own as a child; the parent test keeps that one
    // from passing as a separate edit field.
    case Edit: return qobject_cast<QLineEdit*>(widget) && !qobject_cast<QComboBox*>(widget->parent());
  }
  return false;
}

// The width a control needs to show its whole text in its font.
int NeededWidth(Kind kind, QWidget* widget, const QString& text) {
  const int textWidth = widget->fontMetrics().horizontalAdvance(text);
  if (kind == Check) {
    QStyleOptionButton option;
    // Copies the widget's rectangle, state and font metrics into the option, so the style answers
    // for this very check box.
    option.initFrom(widget);
    // The contents rectangle starts where the label does, right of the box mark and its gap. That
    // offset depends on the style, so it is asked for, not assumed.
    return widget->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, widget).left() + textWidth;
  }
  if (kind == Button) return textWidth + 2;
  return textWidth;
}

}  // namespace

TEST_F(MainWindowTest, EveryControlStandsAsDesigned) {
  for (const Expected& e : kDesign) {
    SCOPED_TRACE(e.name);
    auto* widget = Find<QWidget>(e.name);
    // A missing control ends the whole test here, as the lines below use the pointer; the other
    // mismatches are only recorded and the loop goes on.
    ASSERT_NE(widget, nullptr);
    EXPECT_TRUE(IsKind(e.kind, widget));
    // The geometry compared next is relative to the parent, so it means the same for each row only
    // if they all share this one.
    EXPECT_EQ(widget->parentWidget(), &window->Widget());
    EXPECT_EQ(widget->geometry(), QRect(e.x, e.y, e.width, e.height));
    EXPECT_EQ(ShownText(e.kind, widget), QString::fromUtf8(e.text));
    EXPECT_EQ(widget->focusPolicy(), e.focus ? Qt::StrongFocus : Qt::NoFocus);
  }
}

TEST_F(MainWindowTest, EveryTextShowsWhole) {
  // Must come before any measuring, since the widths below depend on the style and fonts in force.
  SwitchToThemedLook();
  for (const Expected& e : kDesign) {
    SCOPED_TRACE(e.name);
    auto* widget = Find<QWidget>(e.name);
    EXPECT_LE(NeededWidth(e.kind, widget, QString::fromUtf8(e.text)), e.width);
  }
  // The table has only "0" for 标签8, so the loop says nothing about a real time. This one has two
  // digits in every part after the year and must fit the label's 160 pixels.
  EXPECT_LE(Find<QLabel>("标签8")->fontMetrics().horizontalAdvance(
                QString::fromUtf8("2011年12月21日23时59分59秒")),
            160);
  // Showing the window settles its layout, so the line edit inside the combo box has its real
  // width when it is read below.
  window->Widget().show();
  auto* year = Find<QComboBox>("组合框1");
  const int textMargins = 4;  // QLineEdit keeps 2 pixels on each side of its text
  EXPECT_LE(year->fontMetrics().horizontalAdvance(QStringLiteral("2011")) + textMargins,
            year->lineEdit()->width());
}

TEST_F(MainWindowTest, WindowHasItsTitleFixedClientSizeAndFrameButtons) {
  QWidget& main = window->Widget();
  EXPECT_EQ(main.windowTitle(), QString::fromUtf8("Zorvek多功能闹钟V1.1"));
  EXPECT_EQ(main.size(), QSize(264, 207));
  // Equal minimum and maximum sizes are what keep the user from resizing the window.
  EXPECT_EQ(main.minimumSize(), main.maximumSize());
  const Qt::WindowFlags flags = main.windowFlags();
  EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
  EXPECT_TRUE(flags & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(flags & Qt::WindowStaysOnTopHint);
  EXPECT_FALSE(main.windowIcon().isNull());
  // value(0) gives an invalid QSize when the icon has no sizes, so the comparison fails without
  // reading past the list.
  EXPECT_EQ(main.windowIcon().availableSizes().value(0), QSize(48, 48));
}

TEST_F(MainWindowTest, WindowOpensCentredOnTheScreen) {
  const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
  // Centres a rectangle of 270 by 232, which is 6 wider and 25 higher than the client size of 264
  // by 207. On a screen of 1920 by 1080 the window stands at 825, 424.
  EXPECT_EQ(window->Widget().pos(), QPoint((screen.width() - 270) / 2, (screen.height() - 232) / 2));
}

TEST_F(MainWindowTest, AlarmBoxesListTheirNumbersWithNothingSelected) {
  struct List {
    const char* name;
    int count;
    const char* first;
    const char* last;
  };
  const FakeClock clock({2026, 12, 31, 23, 59, 59});
  // Built again because the year list is filled from the clock at building time; the window from
  // SetUp was made before this clock was set.
  window = MainWindow::Build();
  const List lists[] = {
      {"组合框1", 10, "2026", "2035"}, {"组合框2", 12, "1", "12"}, {"组合框3", 31, "1", "31"},
      {"组合框4", 25, "", "24"},       {"组合框5", 60, "", "59"},  {"组合框6", 60, "", "59"},
      {"进程组合框", 0, nullptr, nullptr},
  };
  for (const List& list : lists) {
    SCOPED_TRACE(list.name);
    auto* box = Find<QComboBox>(list.name);
    ASSERT_EQ(box->count(), list.count);
    EXPECT_EQ(box->currentIndex(), -1);
    EXPECT_TRUE(box->currentText().isEmpty());
    // An empty list has no first or last entry, and its row holds null pointers for them.
    if (list.count == 0) continue;
    EXPECT_EQ(box->itemText(0), QString::fromUtf8(list.first));
    EXPECT_EQ(box->itemText(list.count - 1), QString::fromUtf8(list.last));
  }
  // An empty entry stands where 0 would, so hours run "", 1 to 24, which makes 25, and minutes and
  // seconds "", 1 to 59, which makes 60.
  EXPECT_EQ(Find<QComboBox>("组合框4")->itemText(1), QStringLiteral("1"));
}

TEST_F(MainWindowTest, YearListRunsFromTheYearTheWindowIsBuiltIn) {
  for (const int year : {2011, 9990}) {
    SCOPED_TRACE(year);
    // Lives for one pass only: its destructor takes the clock source away before the next pass
    // sets its own.
    const FakeClock clock({year, 1, 1, 0, 0, 0});
    window = MainWindow::Build();
    auto* box = Find<QComboBox>("组合框1");
    QStringList years;
    for (int i = 0; i < box->count(); ++i) years << box->itemText(i);
    QStringList expected;
    for (int n = year; n < year + 10; ++n) expected << QString::number(n);
    // Comparing whole lists also catches gaps and wrong order; for 9990 the ten years end at 9999,
    // the last with four digits.
    EXPECT_EQ(years, expected);
  }
}

TEST_F(MainWindowTest, TitleLabelIsRedAndBold) {
  auto* title = Find<QLabel>("标签13");
  EXPECT_TRUE(title->font().bold());
  // pixelSize is -1 for a font sized in points, so this also demands a size set in pixels.
  EXPECT_EQ(title->font().pixelSize(), 14);
  EXPECT_EQ(title->palette().color(QPalette::WindowText), QColor(255, 0, 0));
}

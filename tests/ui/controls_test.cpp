// The control-property model: what handlers read is what the user sees, byte for byte.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "ui/gbk_qt.h"
#include "tests/alarm/main_window_fixture.h"
#include "ui/top_level_window_qt.h"

// Works one control from two sides and compares them: the Qt widget that Find returns by object
// name, and the wrapper of the same name in w() that handlers use. Each test changes one side and
// reads the other, or writes through the wrapper and reads it back. The last test needs no window
// and checks the GBK conversions by themselves.
TEST_F(MainWindowTest, TypedTextStaysExactlyAsTyped) {
  window->Widget().show();
  auto* hour = Find<QComboBox>("组合框4");
  for (const char* typed : {"12a", "1", "02", "2O11"}) {
    SCOPED_TRACE(typed);
    hour->lineEdit()->clear();
    QTest::keyClicks(hour->lineEdit(), QString::fromUtf8(typed));
    // By default an editable QComboBox adds its text to the list on Return, so this key press is
    // what gives the count check below its meaning.
    QTest::keyClick(hour->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(w().组合框4.Text(), typed);
  }
  EXPECT_EQ(hour->count(), 25);  // Enter added nothing to the list
}

TEST_F(MainWindowTest, PickingAnItemPutsItsTextInTheBox) {
  auto* month = Find<QComboBox>("组合框2");
  month->setCurrentIndex(11);
  EXPECT_EQ(w().组合框2.Text(), "12");
}

TEST_F(MainWindowTest, WritingComboTextLeavesListAndSelectionAlone) {
  auto* day = Find<QComboBox>("组合框3");
  day->setCurrentIndex(4);
  w().组合框3.SetText("abc");
  EXPECT_EQ(w().组合框3.Text(), "abc");
  EXPECT_EQ(day->currentIndex(), 4);
  EXPECT_EQ(day->count(), 31);
}

TEST_F(MainWindowTest, ProcessBoxListIsClearedAndFilledWithoutTouchingWhatAppendsMeet) {
  auto* box = Find<QComboBox>("进程组合框");
  w().进程组合框.SetText("typed");
  w().进程组合框.ClearList();
  EXPECT_EQ(w().进程组合框.Text(), "");
  // The text goes in after ClearList, which wipes it. A plain QComboBox makes the first item added
  // to an empty list current, which would replace "kept" with "init".
  w().进程组合框.SetText("kept");
  for (const char* item : {"init", "bash", "bash"}) w().进程组合框.AppendItem(item);
  EXPECT_EQ(box->count(), 3);
  EXPECT_EQ(box->itemText(2), QStringLiteral("bash"));
  EXPECT_EQ(box->currentIndex(), -1);
  EXPECT_EQ(w().进程组合框.Text(), "kept");
}

TEST_F(MainWindowTest, CheckedStateIsReadAtOnce) {
  window->Widget().show();
  auto* alarm = Find<QCheckBox>("闹铃x");
  QTest::mouseClick(alarm, Qt::LeftButton, {}, QPoint(5, alarm->height() / 2));
  EXPECT_EQ(w().闹铃x.Checked(), 1);
  w().闹铃x.SetChecked(0);
  EXPECT_FALSE(alarm->isChecked());
  w().闹铃x.SetChecked(1);
  EXPECT_TRUE(alarm->isChecked());
}

TEST_F(MainWindowTest, CaptionsGiveBackTheBytesLastWritten) {
  // The last entry is a lead byte without its second byte. Text decoded for display cannot give
  // such bytes back, so Caption has to return what was written.
  const std::string captions[] = {"\xD4\xDD \xCD\xA3", "", "\x80\xFF bytes GBK lacks", "\xC4"};
  for (const std::string& caption : captions) {
    w().标签12.SetCaption(caption);
    w().按钮2.SetCaption(caption);
    EXPECT_EQ(w().标签12.Caption(), caption);
    EXPECT_EQ(w().按钮2.Caption(), caption);
  }
}

// A path or a process name comes out exactly as typed, also what GBK lacks; a clock's box gives
// the GBK form, where such a character reads as "?".
TEST_F(MainWindowTest, NamesComeOutExactlyAsTypedInUtf8) {
  Find<QLineEdit>("编辑框1")->setText(QString::fromUtf8("/home/用户/😀 A"));
  EXPECT_EQ(w().编辑框1.Content(), "/home/用户/😀 A");
  w().编辑框1.SetContent("年\xFF");
  EXPECT_EQ(Find<QLineEdit>("编辑框1")->text(), QString::fromUtf8("年\uFFFD"));

  w().进程组合框.SetText("a\xD3\xC3");
  EXPECT_EQ(w().进程组合框.Utf8Text(), "a用");
  // This character takes two UTF-16 units, yet Text must give one "?" for it, not two.
  Find<QComboBox>("进程组合框")->lineEdit()->setText(QString::fromUtf8("a𠀀"));
  EXPECT_EQ(w().进程组合框.Utf8Text(), "a𠀀");
  EXPECT_EQ(w().进程组合框.Text(), "a?");
}

TEST(GbkTest, ConvertsBothWaysAndReplacesWhatItCannot) {
  EXPECT_EQ(FromGbk("2011\xC4\xEA"), QString::fromUtf8("2011年"));
  // The explicit length 6 carries the string past its embedded NUL.
  EXPECT_EQ(FromGbk(std::string("12 \0:\x7F", 6)), QString::fromLatin1("12 \0:\x7F", 6));
  EXPECT_EQ(ToGbk(QString::fromLatin1("12 \0:\x7F", 6)), std::string("12 \0:\x7F", 6));
  EXPECT_EQ(ToGbk(QString::fromUtf8("开 始")), "\xBF\xAA \xCA\xBC");
  EXPECT_EQ(ToGbk(QString::fromUtf8("a😀b")), "a?b");
  EXPECT_EQ(ToGbk(QString::fromUtf8("١٢")), "??");
  // The literal is split because "\xFFb" would be read as one hex escape.
  EXPECT_EQ(FromGbk("a\xFF" "b"), QString::fromUtf8("a\uFFFDb"));
  EXPECT_EQ(FromGbk("a\xC4"), QString::fromUtf8("a\uFFFD"));
  EXPECT_EQ(FromGbk(""), QString());
}

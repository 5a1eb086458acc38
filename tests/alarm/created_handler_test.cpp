// The created handler: the themed look, the alarm boxes from the clock, the clock timer.
#include <QApplication>

#include "alarm/created_handler.h"
#include "ui/flat_blue_style_qt.h"
#include "tests/alarm/fake_clock.h"
#include "tests/alarm/main_window_fixture.h"
#include "texts/system_texts.h"

TEST_F(MainWindowTest, CreatedHandlerFillsTheBoxesFromTheClockAndStartsTheClockTimer) {
  FakeClock clock({2021, 3, 9, 0, 7, 5});
  MainWindowCreated(w());
  const ComboBox* boxes[] = {&w().组合框1, &w().组合框2, &w().组合框3,
                             &w().组合框4, &w().组合框5, &w().组合框6};
  const char* expected[] = {"2021", "3", "9", "0", "7", "5"};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(boxes[i]->Text(), expected[i]) << "box " << i + 1;
  EXPECT_EQ(w().时钟1.Period(), 1000);
  EXPECT_EQ(w().时钟2.Period(), 0);
  EXPECT_EQ(w().按钮2.Caption(), texts::开始);
  EXPECT_EQ(w().标签8.Caption(), "0");
  EXPECT_EQ(w().标签12.Caption(), "0");
  EXPECT_NE(dynamic_cast<FlatBlueStyle*>(QApplication::style()), nullptr);
}

TEST_F(MainWindowTest, EachBoxTakesItsOwnReadingOfTheClock) {
  // The clock moves on between readings: each box shows the field of the reading it took.
  int readings = 0;
  SetLocalClockSource([&] {
    ++readings;
    return DateTimeFields{2011 + readings, readings, readings, readings, readings, readings};
  });
  MainWindowCreated(w());
  SetLocalClockSource({});
  EXPECT_EQ(readings, 6);
  EXPECT_EQ(w().组合框1.Text(), "2012");
  EXPECT_EQ(w().组合框2.Text(), "2");
  EXPECT_EQ(w().组合框6.Text(), "6");
}

// A moment that passed while the program was held up for longer than the grace: the notice comes,
// made like the close-program notice, naming the moment as the clock shows it, and no action runs.
#include <QMessageBox>

#include "alarm/passed_moment_notice.h"
#include "alarm/start_button.h"
#include "tests/alarm/fake_elapsed_clock.h"
#include "tests/alarm/system_ui_fixture.h"
#include "texts/system_texts.h"
#include "ui/gbk_qt.h"
#include "ui/top_level_window_qt.h"

namespace {

// Arms the alarm at 8:29:59, one second before its moment, then lets a single check run at 8:36:00
// with the elapsed clock one second past the grace.
TEST_F(SystemUiTest, MomentPassedBeyondTheGraceIsToldInANoticeAndRunsNoAction) {
  FakeElapsedClock elapsed;
  actions.tellPassed = [this](DateTime moment) { TellMomentPassed(w(), moment); };
  const char* moment[] = {"2011", "12", "21", "8", "30", "0"};
  ComboBox* boxes[] = {&w().组合框1, &w().组合框2, &w().组合框3, &w().组合框4, &w().组合框5, &w().组合框6};
  for (int i = 0; i < 6; ++i) boxes[i]->SetText(moment[i]);
  // The clock display takes over the moment typed into the six boxes, so this comes before arming.
  ShowClock(w());
  // Both boxes are ticked so that an action run by mistake leaves a trace: an unticked box or a
  // raised alarmsSounded.
  w().运行程序x.SetChecked(1);
  w().闹铃x.SetChecked(1);
  clock.Set({2011, 12, 21, 8, 29, 59});
  ToggleArmed(w(), actions);
  clock.Set({2011, 12, 21, 8, 36, 0});
  elapsed.Set(kAlarmGrace + std::chrono::seconds(1));

  QString text, caption;
  // The zero value equals the NoIcon expected below, so the icon check means something only once
  // `shown` is asserted.
  QMessageBox::Icon icon{};
  QMessageBox::StandardButtons buttons;
  Qt::WindowModality modality{};
  QWidget* owner = nullptr;
  // The properties are copied out inside the box's own loop, because the box need not outlive
  // CheckAlarm.
  const bool shown = WithModal<QMessageBox>([this] { CheckAlarm(w(), actions); }, [&](QMessageBox& box) {
    text = box.text();
    caption = box.windowTitle();
    icon = box.icon();
    buttons = box.standardButtons();
    modality = box.windowModality();
    owner = box.parentWidget();
    box.accept();
  });

  ASSERT_TRUE(shown) << "no notice";
  EXPECT_EQ(text, QString::fromUtf8("闹铃时间2011年12月21日8时30分已在闹钟未能运行时过去，闹铃的动作均未执行。"));
  EXPECT_EQ(ToGbk(caption), texts::信息);
  EXPECT_EQ(icon, QMessageBox::NoIcon);
  EXPECT_EQ(buttons, QMessageBox::Ok);
  EXPECT_EQ(modality, Qt::ApplicationModal);
  EXPECT_EQ(owner, &window->Widget());
  EXPECT_EQ(alarmsSounded, 0);
  EXPECT_EQ(w().运行程序x.Checked(), 1) << "the run-program action ran";
  EXPECT_EQ(w().按钮2.Caption(), texts::暂停) << "no longer armed";
}

}  // namespace

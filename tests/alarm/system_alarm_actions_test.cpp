// The system's actions as the alarm check runs them at the alarm moment, on real programs, real
// processes and a stand-in logind.
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string_view>

#include "ui/gbk_qt.h"
#include "tests/system/child_processes.h"
#include "tests/system/stand_in_logind.h"
#include "tests/alarm/system_ui_fixture.h"
#include "texts/system_texts.h"
#include "ui/top_level_window_qt.h"

namespace {

namespace fs = std::filesystem;

// Writes how many arguments it was given to "<itself>.marker".
constexpr const char* kMarkerScript =
    "#!/bin/sh\n"
    "printf '%s\\n' \"$#\" > \"$0.part\" && mv \"$0.part\" \"$0.marker\"\n";

// Gives an empty string when the file cannot be opened, so a missing marker fails the comparison
// instead of throwing.
std::string FileContent(const fs::path& path) {
  std::ifstream in(path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Looks at the folder's top level, which is where the scripts leave their markers; an unfinished
// ".part" file does not count.
bool AnyMarkerIn(const fs::path& folder) {
  return std::ranges::any_of(fs::directory_iterator(folder),
                             [](const fs::directory_entry& e) { return e.path().extension() == ".marker"; });
}

fs::path MarkerScript(const QTemporaryDir& folder, const char* name) {
  const fs::path script = folder.filePath(QString::fromUtf8(name)).toStdString();
  // The temporary stream closes at the end of this statement. The script must not still be open
  // for writing when it is started, or Linux refuses to execute it.
  std::ofstream(script) << kMarkerScript;
  fs::permissions(script, fs::perms::owner_all);
  return script;
}

// Each case types a path, ticks the box and runs one check, then looks for the marker of the
// expected script and for markers of others.
TEST_F(SystemUiTest, RunProgramUnticksItsBoxAndStartsExactlyTheTypedProgramWithoutArguments) {
  const QTemporaryDir folder;
  const fs::path script = MarkerScript(folder, "闹钟 wake up.sh");
  // GBK lacks 😀 and 𠀀: each path must start its own program, never the "?" one.
  const fs::path smiling = MarkerScript(folder, "😀 wake up.sh");
  const fs::path ancient = MarkerScript(folder, "𠀀 wake up.sh");
  MarkerScript(folder, "? wake up.sh");

  struct Case {
    QString typed;  // into 编辑框1, as the user types it
    // The script that has to start, or nullopt when the typed text names no program that exists.
    std::optional<fs::path> runs;
  };
  const Case cases[] = {
      {QString::fromStdString(script.string()), script},
      {QString::fromStdString(smiling.string()), smiling},
      {QString::fromStdString(ancient.string()), ancient},
      {"", std::nullopt},
      {folder.filePath("missing.sh"), std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed.toStdString());
    // Set through Qt's own edit field, because a detour over GBK text would lose 😀 and 𠀀.
    Find<QLineEdit>("编辑框1")->setText(c.typed);
    w().运行程序x.SetChecked(1);

    CheckInTheAlarmSecond();

    // The box is unticked even when the path is empty or missing, so a failed start is not
    // repeated by the next tick.
    EXPECT_EQ(w().运行程序x.Checked(), 0);
    if (c.runs) {
      const fs::path marker = c.runs->string() + ".marker";
      // The script renames its finished output into place, so a marker that exists already has its
      // full content.
      EXPECT_TRUE(QTest::qWaitFor([&] { return fs::exists(marker); }, 5000));
      // "0" shows that the path was not split at its spaces: "闹钟 wake up.sh" would otherwise start
      // "闹钟" with the arguments "wake" and "up.sh".
      EXPECT_EQ(FileContent(marker), "0\n");
      // Removed so that a marker found below can come only from another script or a second start.
      fs::remove(marker);
    }
    // That nothing more starts cannot be waited for as an event, so a wrong start gets 300 ms to
    // show itself.
    QTest::qWait(300);
    EXPECT_FALSE(AnyMarkerIn(folder.path().toStdString()));
  }
}

// What a notice showed, copied while it was open. The defaults for icon, modality, owner and tick
// differ from the values the tests expect, so a notice that never came cannot pass for a right
// one.
struct Notice {
  QString text;
  std::string caption;
  QMessageBox::Icon icon = QMessageBox::Information;
  QMessageBox::StandardButtons buttons;
  Qt::WindowModality modality = Qt::NonModal;
  QWidget* owner = nullptr;
  // Whether 关闭程序x was ticked while the notice stood open; -1 means it was not read.
  int boxTickedMeanwhile = -1;
};

// "程序：" + the name as typed + what came of it.
QString NoticeText(const QString& typed, std::string_view outcome) {
  // The outcome texts are GBK and are converted, while the typed name stays a QString throughout,
  // so characters outside GBK survive into the expected text.
  return FromGbk(texts::程序) + typed + FromGbk(outcome);
}

class CloseProgramTest : public SystemUiTest {
 protected:
  // Types the name into 进程组合框, ticks 关闭程序x, and runs the check in the alarm second;
  // the notice it shows, closed with OK.
  Notice CloseProgramNamed(const QString& typed) {
    Find<QComboBox>("进程组合框")->lineEdit()->setText(typed);
    w().关闭程序x.SetChecked(1);
    Notice notice;
    // The tick is read inside the notice's loop as well as after the check, which tells unticking
    // before the notice closes from unticking afterwards.
    const bool shown = WithModal<QMessageBox>([this] { CheckInTheAlarmSecond(); }, [&](QMessageBox& box) {
      notice = {box.text(), ToGbk(box.windowTitle()), box.icon(), box.standardButtons(),
                box.windowModality(), box.parentWidget(), w().关闭程序x.Checked()};
      box.accept();
    });
    // An ASSERT would not compile here, since it returns without a value and this method returns a
    // Notice.
    EXPECT_TRUE(shown) << "no notice";
    EXPECT_EQ(w().关闭程序x.Checked(), 0);
    return notice;
  }
};

TEST_F(CloseProgramTest, EndsTheNamedProcessUnticksItsBoxAndSaysWhatCameOfIt) {
  Children children;
  std::string upperCased = children.name();
  // The upper-cased name must still find the process, so names match regardless of case. The
  // lambda takes unsigned char because toupper is undefined for negative char values.
  std::ranges::transform(upperCased, upperCased.begin(), [](unsigned char c) { return std::toupper(c); });

  struct Case {
    QString typed;  // into 进程组合框
    bool ends;
    std::string_view outcome;
  };
  const Case cases[] = {
      {QString::fromStdString(upperCased), true, texts::已关闭},
      {"", false, texts::未在运行},
      {QString::fromStdString(children.program().string()), false, texts::未在运行},  // a full path names no process
      {QString::fromUtf8("闹钟"), false, texts::未在运行},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed.toStdString());
    // A new child for each case, as the first case kills its own and the later ones need a running
    // process that must survive.
    const pid_t child = children.Start();
    ASSERT_GT(child, 0);

    const Notice notice = CloseProgramNamed(c.typed);

    EXPECT_EQ(notice.text, NoticeText(c.typed, c.outcome));
    EXPECT_EQ(notice.caption, texts::信息);
    EXPECT_EQ(notice.icon, QMessageBox::NoIcon);
    EXPECT_EQ(notice.buttons, QMessageBox::Ok);
    EXPECT_EQ(notice.modality, Qt::ApplicationModal);
    EXPECT_EQ(notice.owner, &window->Widget());
    EXPECT_EQ(notice.boxTickedMeanwhile, 0);
    if (c.ends) {
      EXPECT_TRUE(children.EndedByKill(child));
    } else {
      EXPECT_TRUE(Children::StillRunning(child));
    }
  }
}

// GBK has neither 😀 nor 𠀀: each name ends its own program, "?" ends neither, and the notice
// names the program as typed.
TEST_F(CloseProgramTest, ANameGbkCannotHoldEndsOnlyTheProgramOfThatName) {
  Children smiling("😀");
  Children ancient("𠀀");
  const pid_t smilingChild = smiling.Start();
  const pid_t ancientChild = ancient.Start();
  ASSERT_GT(smilingChild, 0);
  ASSERT_GT(ancientChild, 0);

  // The name as a conversion to GBK would leave it, with "?" for 𠀀. It names neither child, so
  // neither may end.
  const QString collapsed = QString::fromStdString(ancient.name()).replace(QString::fromUtf8("𠀀"), "?");
  EXPECT_EQ(CloseProgramNamed(collapsed).text, NoticeText(collapsed, texts::未在运行));
  EXPECT_TRUE(Children::StillRunning(smilingChild));
  EXPECT_TRUE(Children::StillRunning(ancientChild));

  const QString typed = QString::fromStdString(ancient.name());
  EXPECT_EQ(CloseProgramNamed(typed).text, NoticeText(typed, texts::已关闭));
  EXPECT_TRUE(ancient.EndedByKill(ancientChild));
  EXPECT_TRUE(Children::StillRunning(smilingChild));
}

// Another user's process of that name is passed over, never reported as closed.
TEST_F(CloseProgramTest, LeavesAnotherUsersProgramAndEndsThisUsersOwn) {
  // Root could kill the other user's process, so its survival below shows that the owner is
  // checked and not merely that the kill was denied.
  if (geteuid() != 0) GTEST_SKIP() << "only root can start a process as another user";
  constexpr uid_t kNobody = 65534;
  Children children;
  const QString typed = QString::fromStdString(children.name());
  const pid_t theirs = children.StartAs(kNobody);
  ASSERT_GT(theirs, 0);

  EXPECT_EQ(CloseProgramNamed(typed).text, NoticeText(typed, texts::无法关闭));
  EXPECT_TRUE(Children::StillRunning(theirs));

  const pid_t ours = children.Start();
  ASSERT_GT(ours, 0);
  // Two processes now bear the name. Ending this user's own is enough for the "closed" outcome,
  // although the other one stays.
  EXPECT_EQ(CloseProgramNamed(typed).text, NoticeText(typed, texts::已关闭));
  EXPECT_TRUE(children.EndedByKill(ours));
  EXPECT_TRUE(Children::StillRunning(theirs));
}

TEST_F(SystemUiTest, ShutdownThenRestartReachLogindInTheChecksOrderAndTheirBoxesStayTicked) {
  LogindOnPrivateBus logind;
  ASSERT_TRUE(logind.Serving()) << "no stand-in logind on a private bus";
  // The bus address has to be in place before the check, which is what makes the calls.
  PointSystemBusAt(logind.address());
  // Ticked in the reverse of the expected order, so that the order of the calls comes from the
  // check and not from the ticking.
  w().重启x.SetChecked(1);
  w().关机x.SetChecked(1);

  CheckInTheAlarmSecond();

  // The argument false is logind's "interactive" flag: no authorization dialog is asked for.
  EXPECT_EQ(logind.CallsOnceThereAre(2), QStringList({"PowerOff(false)", "Reboot(false)"}));
  EXPECT_EQ(w().关机x.Checked(), 1);
  EXPECT_EQ(w().重启x.Checked(), 1);
}

TEST_F(SystemUiTest, WithoutABusTheActionsAfterShutdownAndRestartStillRun) {
  const QTemporaryDir folder;
  // The folder is new and empty, so no socket exists at this path and connecting to the bus fails.
  PointSystemBusAt("unix:path=" + folder.filePath("no-bus-here"));
  for (CheckBox* box : {&w().关机x, &w().重启x, &w().闹铃x, &w().关闭程序x}) box->SetChecked(1);

  // The close-program action holds the check until its notice is accepted. That the notice appears
  // at all shows that the check got past the two failed calls.
  const bool noticeShown =
      WithModal<QMessageBox>([this] { CheckInTheAlarmSecond(); }, [](QMessageBox& box) { box.accept(); });

  EXPECT_EQ(alarmsSounded, 1);
  EXPECT_TRUE(noticeShown);
}

}  // namespace

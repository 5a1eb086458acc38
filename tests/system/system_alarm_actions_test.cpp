// The system's actions as the alarm check runs them at the alarm moment, on real programs, real
// processes and a stand-in logind.
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>

#include "app/gbk.h"
#include "system/file_name_encoding.h"
#include "tests/system/child_processes.h"
#include "tests/system/stand_in_logind.h"
#include "tests/system/system_ui_fixture.h"
#include "texts/system_texts.h"

namespace {

namespace fs = std::filesystem;

// Writes how many arguments it was given to "<itself>.marker".
constexpr const char* kMarkerScript =
    "#!/bin/sh\n"
    "printf '%s\\n' \"$#\" > \"$0.part\" && mv \"$0.part\" \"$0.marker\"\n";

// Gives an empty string when the file cannot be opened.
std::string FileContent(const fs::path& path) {
  std::ifstream in(path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Looks only directly in the folder. The last extension counts, so "missing.sh.marker" is found
// and a half-written "x.sh.part" is not.
bool AnyMarkerIn(const fs::path& folder) {
  return std::ranges::any_of(fs::directory_iterator(folder),
                             [](const fs::directory_entry& e) { return e.path().extension() == ".marker"; });
}

TEST_F(SystemUiTest, RunProgramUnticksItsBoxAndStartsTheProgramWithoutArguments) {
  const QTemporaryDir folder;
  // Blanks and Chinese characters together: a path split at a blank or converted wrongly would
  // start nothing.
  const fs::path script = folder.filePath("闹钟 wake up.sh").toStdString();
  std::ofstream(script) << kMarkerScript;
  fs::permissions(script, fs::perms::owner_all);
  const fs::path marker = script.string() + ".marker";

  struct Case {
    std::string path;  // GBK, as in 编辑框1
    bool runs;
  };
  const Case cases[] = {
      {GbkFromFileName(script.string()), true},
      {"", false},
      {GbkFromFileName(folder.filePath("missing.sh").toStdString()), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    w().编辑框1.SetContent(c.path);
    w().运行程序x.SetChecked(1);

    CheckInTheAlarmSecond();

    EXPECT_EQ(w().运行程序x.Checked(), 0);
    if (c.runs) {
      // The script renames its finished ".part" file to the marker, so once the marker exists its
      // content is complete and can be read at once.
      EXPECT_TRUE(QTest::qWaitFor([&] { return fs::exists(marker); }, 5000));
      EXPECT_EQ(FileContent(marker), "0\n");
      // The later cases expect no marker in the folder, so this one must not be left behind.
      fs::remove(marker);
    } else {
      // Nothing signals that a program was not started, so the test gives a wrong start 300 ms to
      // leave its marker.
      QTest::qWait(300);
      EXPECT_FALSE(AnyMarkerIn(folder.path().toStdString()));
    }
  }
}

// What the message box showed, copied while it was open. The -1 stands until the box has been
// seen, so it can be taken for neither ticked (1) nor unticked (0).
struct Notice {
  std::string text, caption;
  QMessageBox::Icon icon = QMessageBox::Information;
  QMessageBox::StandardButtons buttons;
  Qt::WindowModality modality = Qt::NonModal;
  QWidget* owner = nullptr;
  int boxTickedMeanwhile = -1;
};

TEST_F(SystemUiTest, CloseProgramEndsTheNamedProcessUnticksItsBoxAndSaysSoInEveryCase) {
  Children children;
  std::string upperCased = children.name();
  // Upper case in the first case shows that the name is matched whatever its case. The unsigned
  // char parameter keeps toupper defined for bytes above 0x7F.
  std::ranges::transform(upperCased, upperCased.begin(), [](unsigned char c) { return std::toupper(c); });

  struct Case {
    std::string typed;  // GBK, in 进程组合框
    bool ends;
  };
  const Case cases[] = {
      {upperCased, true},
      {"", false},
      {children.program().string(), false},  // a full path names no process
      {"\xC4\xD6\xD6\xD3", false},           // 闹钟
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // A new child for each case, since the first case ends its own and the others need a running
    // one to prove that it is spared.
    const pid_t child = children.Start();
    ASSERT_GT(child, 0);
    w().进程组合框.SetText(c.typed);
    w().关闭程序x.SetChecked(1);

    Notice notice;
    const bool shown = WithModal<QMessageBox>([this] { CheckInTheAlarmSecond(); }, [&](QMessageBox& box) {
      notice = {ToGbk(box.text()), ToGbk(box.windowTitle()), box.icon(), box.standardButtons(),
                box.windowModality(), box.parentWidget(), w().关闭程序x.Checked()};
      box.accept();
    });

    ASSERT_TRUE(shown) << "no notice";
    // The same notice is expected whether or not a process ended; with nothing typed, the two
    // fixed texts simply meet.
    EXPECT_EQ(notice.text, std::string(texts::程序) + c.typed + std::string(texts::已关闭));
    EXPECT_EQ(notice.caption, texts::信息);
    EXPECT_EQ(notice.icon, QMessageBox::NoIcon);
    EXPECT_EQ(notice.buttons, QMessageBox::Ok);
    EXPECT_EQ(notice.modality, Qt::ApplicationModal);
    EXPECT_EQ(notice.owner, &window->Widget());
    // Read while the notice was open, so the box must be unticked before the notice appears and
    // not merely after it closes.
    EXPECT_EQ(notice.boxTickedMeanwhile, 0);
    EXPECT_EQ(w().关闭程序x.Checked(), 0);
    if (c.ends) {
      EXPECT_TRUE(children.EndedByKill(child));
    } else {
      EXPECT_TRUE(Children::StillRunning(child));
    }
  }
}

TEST_F(SystemUiTest, ShutdownThenRestartReachLogindInTheChecksOrderAndTheirBoxesStayTicked) {
  LogindOnPrivateBus logind;
  ASSERT_TRUE(logind.Serving()) << "no stand-in logind on a private bus";
  PointSystemBusAt(logind.address());
  // Ticked in the reverse of the expected order, so the order of the calls can only come from the
  // check itself.
  w().重启x.SetChecked(1);
  w().关机x.SetChecked(1);

  CheckInTheAlarmSecond();

  EXPECT_EQ(logind.CallsOnceThereAre(2), QStringList({"PowerOff(false)", "Reboot(false)"}));
  EXPECT_EQ(w().关机x.Checked(), 1);
  EXPECT_EQ(w().重启x.Checked(), 1);
}

TEST_F(SystemUiTest, WithoutABusTheActionsAfterShutdownAndRestartStillRun) {
  const QTemporaryDir folder;
  // A socket path in a fresh, empty folder, so connecting to the bus fails.
  PointSystemBusAt("unix:path=" + folder.filePath("no-bus-here"));
  for (CheckBox* box : {&w().关机x, &w().重启x, &w().闹铃x, &w().关闭程序x}) box->SetChecked(1);

  const bool noticeShown =
      WithModal<QMessageBox>([this] { CheckInTheAlarmSecond(); }, [](QMessageBox& box) { box.accept(); });

  // The sound and the close-program notice stand for the actions that must still run after both
  // bus calls have failed.
  EXPECT_EQ(alarmsSounded, 1);
  EXPECT_TRUE(noticeShown);
}

}  // namespace

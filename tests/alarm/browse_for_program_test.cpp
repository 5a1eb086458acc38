// Choosing the program to run with 按钮1: the open-file dialog, driven from inside its own loop.
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include "tests/alarm/system_ui_fixture.h"
#include "tests/ui/wait_until.h"
#include "ui/top_level_window_qt.h"

namespace {

class BrowseForProgramTest : public SystemUiTest {
 protected:
  void SetUp() override {
    KeepDialogSettingsApart();
    SystemUiTest::SetUp();
    ASSERT_TRUE(files_.isValid());
    // GBK lacks 😀: the path comes back exactly, never with a "?".
    programA = files_.filePath("闹钟😀 tool A.sh");
    QFile a(programA);
    ASSERT_TRUE(a.open(QIODevice::WriteOnly));
  }

  // Qt's dialog keeps its folders and view in the user's settings; the tests keep theirs apart.
  static void KeepDialogSettingsApart() {
    static const QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
  }

  // Clicks 按钮1 and does `inside` in the dialog that opens.
  void Browse(const std::function<void(QFileDialog&)>& inside) {
    EXPECT_TRUE(WithModal<QFileDialog>([this] { Find<QPushButton>("按钮1")->click(); }, inside))
        << "no open-file dialog";
  }

  // Types the path into the dialog's file-name field and clicks Open, as the user would.
  static void Choose(QFileDialog& dialog, const QString& path) {
    dialog.findChild<QLineEdit*>("fileNameEdit")->setText(path);
    dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Open)->click();
  }

  QTemporaryDir files_;
  QString programA;
};

TEST_F(BrowseForProgramTest, AFirstCancelEmptiesTheBoxWhileTheClockGoesOn) {
  w().编辑框1.SetContent("typed by hand");
  w().时钟1.SetPeriod(100);

  Browse([this](QFileDialog& dialog) {
    EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptOpen);
    EXPECT_EQ(dialog.windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(dialog.parentWidget(), &window->Widget());
    EXPECT_TRUE(dialog.selectedFiles().isEmpty());
    EXPECT_TRUE(WaitUntil([this] { return w().标签8.Caption() != "0"; }, 10000));
    dialog.reject();
  });

  EXPECT_EQ(w().编辑框1.Content(), "");
  // 时钟1's ticks ran while the dialog was open: nothing else ran the event loop.
  EXPECT_NE(w().标签8.Caption(), "0");
}

TEST_F(BrowseForProgramTest, TheConfirmedFileComesBackAfterACancelAndFillsTheNextDialog) {
  Browse([this](QFileDialog& dialog) { Choose(dialog, programA); });
  EXPECT_EQ(w().编辑框1.Content(), programA.toStdString());

  w().编辑框1.SetContent("/typed/by/hand");
  Browse([](QFileDialog& dialog) { dialog.reject(); });
  EXPECT_EQ(w().编辑框1.Content(), programA.toStdString());

  Browse([this](QFileDialog& dialog) {
    EXPECT_EQ(dialog.selectedFiles(), QStringList{programA});
    EXPECT_EQ(dialog.directory(), QDir(files_.path()));
    dialog.reject();
  });
  EXPECT_EQ(w().编辑框1.Content(), programA.toStdString());
}

// The dialog's list of files in detail, row by row: name, size, kind, last changed.
QStringList DetailsOf(const QFileDialog& dialog, const QString& name) {
  const auto* view = dialog.findChild<QTreeView*>("treeView");
  const QAbstractItemModel* files = view->model();
  QStringList details;
  const bool listed = QTest::qWaitFor([&] {
    for (int row = 0; row < files->rowCount(view->rootIndex()); ++row) {
      const QModelIndex file = files->index(row, 0, view->rootIndex());
      if (file.data().toString() != name) continue;
      details.clear();
      for (int column = 0; column < files->columnCount(view->rootIndex()); ++column)
        details << file.siblingAtColumn(column).data().toString();
      return !details.last().isEmpty();
    }
    return false;
  });
  return listed ? details : QStringList();
}

TEST_F(BrowseForProgramTest, FirstOpensInTheHomeFolderAndGivesFileDetailsInChinese) {
  const QTemporaryDir home;
  const QByteArray savedHome = qgetenv("HOME");
  qputenv("HOME", home.path().toUtf8());
  QFile notes(home.filePath("notes.txt"));
  ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
  notes.write("hi");
  notes.flush();
  notes.setFileTime(QDateTime(QDate(2021, 3, 9), QTime(0, 7, 5)), QFileDevice::FileModificationTime);
  notes.close();
  ASSERT_TRUE(QDir(home.path()).mkdir("tools"));

  Browse([&](QFileDialog& dialog) {
    EXPECT_EQ(dialog.directory(), QDir(home.path()));
    const QStringList file = DetailsOf(dialog, "notes.txt");
    ASSERT_EQ(file.size(), 4);
    EXPECT_EQ(file[1], QString::fromUtf8("2 字节"));
    EXPECT_EQ(file[3], QStringLiteral("2021/3/9 00:07"));
    const QStringList folder = DetailsOf(dialog, "tools");
    ASSERT_EQ(folder.size(), 4);
    EXPECT_EQ(folder[1], QString());
    EXPECT_EQ(folder[2], QString::fromUtf8("文件夹"));
    dialog.reject();
  });
  qputenv("HOME", savedHome);
}

TEST_F(BrowseForProgramTest, AFileThatDoesNotExistIsNotTaken) {
  Browse([this](QFileDialog& dialog) {
    Choose(dialog, files_.filePath("missing.sh"));
    EXPECT_TRUE(dialog.isVisible());
    dialog.reject();
  });
  EXPECT_EQ(w().编辑框1.Content(), "");
}

}  // namespace

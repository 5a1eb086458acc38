// The open lists of the main window's combo boxes: how wide and how tall they drop down, and where.
#include <QAbstractItemView>
#include <QComboBox>
#include <QScreen>
#include <QTest>

#include "tests/alarm/main_window_fixture.h"
#include "ui/top_level_window_qt.h"

namespace {

// Measures the open list of one combo box against the box itself and the screen. SetUp shows the
// window and waits until it is exposed, since positions on the screen mean little before that.
// Each test fills the box with FillWith, then calls OpenList and compares the list's own top-level
// window with BoxOnScreen and ScreenArea, in global coordinates.
constexpr int kDroppedHeight = 160;  // the box with its open list

class DropDownListTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    box = Find<QComboBox>("进程组合框");
    ASSERT_NE(box, nullptr);
    window->Widget().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window->Widget()));
  }
  void TearDown() override { box->hidePopup(); }

  // Adds count + 1 items, the given name last: FillWith(2, "x") makes proc-0, proc-1 and x.
  void FillWith(int count, const QString& longName) {
    for (int i = 0; i < count; ++i) box->addItem(QStringLiteral("proc-%1").arg(i));
    box->addItem(longName);
  }

  QWidget* OpenList() {
    box->showPopup();
    QWidget* list = box->view()->window();
    EXPECT_TRUE(list->isVisible());
    return list;
  }

  QRect BoxOnScreen() const { return {box->mapToGlobal(QPoint(0, 0)), box->size()}; }
  QRect ScreenArea() const { return box->screen()->availableGeometry(); }

  QComboBox* box = nullptr;
};

TEST_F(DropDownListTest, ALongListDropsBelowTheBoxAsWideAsItsLongestNameAndTallAsDesigned) {
  const QString longName = QStringLiteral("a-process-with-a-rather-long-executable-name-for-the-list");
  FillWith(40, longName);

  const QWidget* list = OpenList();

  const QRect onScreen = BoxOnScreen();
  EXPECT_EQ(list->x(), onScreen.x());
  // QRect::bottom() is the last row inside the box: with top 100 and height 20 it is 119, so the
  // list starts at 120.
  EXPECT_EQ(list->y(), onScreen.bottom() + 1);
  EXPECT_EQ(onScreen.height() + list->height(), kDroppedHeight);
  EXPECT_GT(list->width(), box->width());
  EXPECT_GE(box->view()->viewport()->width(), box->view()->sizeHintForColumn(0)) << "names are cut";
  EXPECT_GE(box->view()->viewport()->width(), box->fontMetrics().horizontalAdvance(longName));
  // The box itself keeps its size.
  EXPECT_EQ(box->geometry(), QRect(85, 150, 144, 20));
}

TEST_F(DropDownListTest, AShortListIsAsTallAsItsItemsAndANarrowOneAsWideAsTheBox) {
  FillWith(2, QStringLiteral("x"));

  const QWidget* list = OpenList();

  EXPECT_LT(BoxOnScreen().height() + list->height(), kDroppedHeight);
  EXPECT_EQ(list->width(), box->width());
  const QRect last = box->view()->visualRect(box->model()->index(box->count() - 1, 0));
  EXPECT_LE(last.bottom(), box->view()->viewport()->rect().bottom()) << "the last item is hidden";
}

TEST_F(DropDownListTest, ANameWiderThanTheScreenMakesTheListAsWideAsTheScreen) {
  FillWith(3, QString(400, QLatin1Char('w')));

  const QWidget* list = OpenList();

  EXPECT_EQ(list->width(), ScreenArea().width());
  // The box lies further right, so a list this wide has to shift left to fit.
  EXPECT_EQ(list->x(), ScreenArea().x());
}

TEST_F(DropDownListTest, WithNoRoomBelowTheListOpensAboveTheBox) {
  FillWith(40, QStringLiteral("x"));
  QWidget& main = window->Widget();
  // Puts the frame's last row on the last free row: with bottom 599 and a frame 300 high, y
  // becomes 300.
  main.move(main.x(), ScreenArea().bottom() - main.frameGeometry().height() + 1);
  // The move passes through the window system, so it needs time to take effect before the list is
  // placed.
  QTest::qWait(50);

  const QWidget* list = OpenList();

  const QRect onScreen = BoxOnScreen();
  EXPECT_EQ(list->geometry().bottom() + 1, onScreen.y());
  EXPECT_EQ(onScreen.height() + list->height(), kDroppedHeight);
}

}  // namespace

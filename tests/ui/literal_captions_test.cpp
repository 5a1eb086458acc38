// Captions are shown as written, whoever writes them: never read as markup, never taken for a
// keyboard mnemonic, never for the place of a window's modified mark.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <functional>
#include <string>

#include "alarm/clock_display.h"
#include "ui/captioned_widgets_qt.h"
#include "ui/controls.h"
#include "ui/owner_window.h"
#include "ui/window_builder.h"
#include "tests/alarm/main_window_fixture.h"
#include "tests/ui/modal_open.h"
#include "ui/top_level_window_qt.h"

namespace {

constexpr QRgb kPictureColour = qRgb(0, 200, 0);

// A picture of one colour, in a folder of the test's own, that a caption read as markup loads.
class Picture {
 public:
  Picture() {
    QImage image(60, 30, QImage::Format_RGB32);
    image.fill(kPictureColour);
    image.save(Path());
  }
  QString Path() const { return folder_.filePath(QStringLiteral("picture.png")); }
  std::string Markup() const { return "<img src=\"" + Path().toStdString() + "\">"; }

 private:
  QTemporaryDir folder_;
};

// What the user sees of a widget: its part of its window's picture.
QImage Seen(QWidget* widget) {
  QWidget* window = widget->window();
  return window->grab(QRect(widget->mapTo(window, QPoint(0, 0)), widget->size())).toImage();
}

int PixelsWhere(const QImage& image, const std::function<bool(QRgb)>& holds) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) count += holds(image.pixel(x, y)) ? 1 : 0;
  }
  return count;
}

int PicturePixels(QWidget* widget) {
  return PixelsWhere(Seen(widget), [](QRgb p) { return (p & 0xffffff) == (kPictureColour & 0xffffff); });
}

// The strokes of dark text on a light face.
int InkPixels(QWidget* widget) {
  return PixelsWhere(Seen(widget), [](QRgb p) { return qGray(p) < 100; });
}

void ShowActive(QWidget& window) {
  window.show();
  QApplication::setActiveWindow(&window);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

}  // namespace

// The column of the rightmost stroke of dark text, -1 when there is none.
int InkEnd(QWidget* widget) {
  const QImage seen = Seen(widget);
  for (int x = seen.width() - 1; x >= 0; --x) {
    for (int y = 0; y < seen.height(); ++y) {
      if (qGray(seen.pixel(x, y)) < 100) return x;
    }
  }
  return -1;
}

class AlarmMomentLabelTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    ShowActive(window->Widget());
    // The other boxes empty, so that the whole alarm-moment text fits in its label.
    for (ComboBox* box : {&w().组合框2, &w().组合框3, &w().组合框4, &w().组合框5, &w().组合框6})
      box->SetText("");
  }

  // Types into 组合框1 as the user does; the clock's next tick writes the label.
  void TypeYear(const std::string& typed) {
    auto* year = Find<QComboBox>("组合框1");
    year->lineEdit()->clear();
    QTest::keyClicks(year->lineEdit(), QString::fromStdString(typed));
    ShowClock(w());
  }
};

TEST_F(AlarmMomentLabelTest, TypedMarkupNeverLoadsAFile) {
  const Picture picture;
  TypeYear(picture.Markup());
  EXPECT_EQ(PicturePixels(Find<QWidget>("标签12")), 0) << "the label loaded the picture";
}

TEST_F(AlarmMomentLabelTest, TypedMarkupShowsAsTheCharactersTyped) {
  auto* label = Find<QWidget>("标签12");
  const struct {
    const char* markup;
    const char* withoutTags;
  } cases[] = {{"<b></b>", ""}, {"<u>2O", "2O"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.markup);
    TypeYear(c.withoutTags);
    const int textEnd = InkEnd(label);
    TypeYear(c.markup);
    EXPECT_GT(InkEnd(label), textEnd) << "the tags take no room in the label";
  }
}

// A window whose every kind of caption holds markup, an '&' or "[*]", written by the window's
// builder and then by the handlers' caption writers.
TEST(LiteralCaptionTest, NoCaptionWriterGivesMarkupMnemonicsOrAModifiedMark) {
  const Picture picture;
  const std::string pictureMarkup = picture.Markup();
  using K = ControlKind;
  const WindowDesign design = {
      .title = "a[*]b",
      .outerWidth = 320,
      .outerHeight = 200,
      .minimiseAndMaximise = false,
      .controls = {
          {K::Label, "标签1", {0, 0, 300, 36}, pictureMarkup},
          {K::Label, "标签2", {0, 40, 100, 16}, "<b></b>"},
          {K::Label, "标签3", {0, 60, 40, 16}, "&m"},
          {K::ComboBox, "组合框1", {40, 60, 60, 20}, {}, true, {}, {}, nullptr, {"标签3"}},
          {K::PushButton, "按钮1", {0, 84, 60, 20}, "&p", true},
          {K::GroupBox, "分组框1", {0, 108, 200, 60}, "&g"},
          {K::CheckBox, "复选框1", {8, 20, 100, 16}, "&c", true, {}, {}, "分组框1"},
      }};
  WindowPtr window = BuildWindow(design);
  ASSERT_NE(window, nullptr);
  ShowActive(*window);
  EXPECT_EQ(window->windowHandle()->title(), QStringLiteral("a[*]b"));

  auto* pictureLabel = window->findChild<CaptionedLabel*>(QStringLiteral("标签1"));
  auto* emptyTagLabel = window->findChild<CaptionedLabel*>(QStringLiteral("标签2"));
  EXPECT_EQ(PicturePixels(pictureLabel), 0) << "the label loaded the picture";
  EXPECT_GT(InkPixels(emptyTagLabel), 0) << "the label shows nothing of <b></b>";
  Label(emptyTagLabel).SetCaption(pictureMarkup);
  EXPECT_EQ(PicturePixels(emptyTagLabel), 0) << "a written caption loaded the picture";

  auto* button = window->findChild<CaptionedButton*>(QStringLiteral("按钮1"));
  auto* checkBox = window->findChild<QCheckBox*>(QStringLiteral("复选框1"));
  QSignalSpy clicked(button, &QPushButton::clicked);
  const auto pressEveryMnemonic = [&] {
    button->setFocus();
    for (Qt::Key key : {Qt::Key_M, Qt::Key_N, Qt::Key_P, Qt::Key_Q, Qt::Key_C, Qt::Key_G})
      QTest::keyClick(window.get(), key, Qt::AltModifier);
    QTest::qWait(300);  // a mnemonic clicks its button after a short show of the press
    EXPECT_EQ(clicked.count(), 0);
    EXPECT_FALSE(checkBox->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), button);
  };
  {
    SCOPED_TRACE("as built");
    pressEveryMnemonic();
  }
  {
    SCOPED_TRACE("as written later");
    Label(window->findChild<CaptionedLabel*>(QStringLiteral("标签3"))).SetCaption("&n");
    PushButton(button).SetCaption("&q");
    pressEveryMnemonic();
  }
}

TEST(LiteralCaptionTest, MessageBoxShowsItsTextAndCaptionAsTheyAre) {
  const Picture picture;
  TopLevelWindow owner;
  WhileOpen([&] { OwnerWindow(&owner).ShowMessage(picture.Markup(), "a[*]b"); }, [](QWidget& box) {
    EXPECT_EQ(box.windowHandle()->title(), QStringLiteral("a[*]b"));
    EXPECT_EQ(PicturePixels(&box), 0) << "the message box loaded the picture";
  });
}

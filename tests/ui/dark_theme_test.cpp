// The program's look under a dark desktop theme: every caption, field text, list item and combo
// box arrow of every window stands out from what it is drawn on, on the program's own colours.
// Run as it is, the test gives Qt dark palettes as a dark theme does; run under a dark desktop
// theme that Qt follows (DARK_DESKTOP_THEME set), it leaves the theme's own palettes in place.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "alarm/created_handler.h"
#include "alarm/help_about_windows.h"
#include "alarm/main_window.h"
#include "ui/program_palette_qt.h"
#include "tests/ui/modal_open.h"
#include "tests/melody/virtual_midi_device.h"
#include "ui/top_level_window_qt.h"

namespace {

double Luminance(QRgb p) {
  const auto linear = [](int c) {
    const double s = c / 255.0;
    return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(qRed(p)) + 0.7152 * linear(qGreen(p)) + 0.0722 * linear(qBlue(p));
}

// The contrast ratio of two colours, from 1 (the same) to 21 (black on white).
double Contrast(QRgb a, QRgb b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool IsDark(const QPalette& palette) { return Luminance(palette.color(QPalette::Window).rgb()) < 0.2; }

// Dark palettes for the whole program and for each kind of widget, as a dark theme gives them.
void GiveQtDarkPalettes() {
  QPalette dark;
  for (auto [role, colour] : std::initializer_list<std::pair<QPalette::ColorRole, QColor>>{
           {QPalette::Window, {48, 48, 48}},      {QPalette::WindowText, Qt::white},
           {QPalette::Base, {36, 36, 36}},        {QPalette::AlternateBase, {60, 60, 60}},
           {QPalette::Text, Qt::white},           {QPalette::Button, {70, 70, 70}},
           {QPalette::ButtonText, Qt::white},     {QPalette::Highlight, {21, 83, 158}},
           {QPalette::HighlightedText, Qt::white}, {QPalette::PlaceholderText, {150, 150, 150}},
           {QPalette::ToolTipBase, {20, 20, 20}}, {QPalette::ToolTipText, Qt::white},
           {QPalette::Light, {90, 90, 90}},       {QPalette::Dark, {20, 20, 20}}}) {
    dark.setColor(role, colour);
  }
  QApplication::setPalette(dark);
  for (const char* kind : {"QAbstractButton", "QCheckBox", "QLabel", "QGroupBox", "QLineEdit",
                           "QComboBox", "QAbstractItemView", "QMessageBoxLabel", "QToolButton"})
    QApplication::setPalette(dark, kind);
}

// What the user sees of a widget: its part of its window's picture.
QImage Seen(QWidget* widget, QRect area) {
  QWidget* window = widget->window();
  return window->grab(QRect(widget->mapTo(window, area.topLeft()), area.size())).toImage();
}

// The colour most of the area has: what its text or arrow is drawn on.
QRgb Ground(const QImage& image) {
  std::map<QRgb, int> counts;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y)];
  }
  return std::max_element(counts.begin(), counts.end(),
                          [](const auto& a, const auto& b) { return a.second < b.second; })->first;
}

// The strongest contrast of any pixel of the area with its ground.
double InkContrast(const QImage& image) {
  const QRgb ground = Ground(image);
  double strongest = 1;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) strongest = std::max(strongest, Contrast(image.pixel(x, y), ground));
  }
  return strongest;
}

// Text that reads: ratio 3 is what text in red, the program's title colour, passes on the button
// face; a disabled control's grey text is meant to read less well, but still to read.
constexpr double kReadable = 3.0;
constexpr double kReadableDisabled = 2.0;

struct Part {
  QString what;
  QWidget* widget;
  QRect area;
  QPalette::ColorRole ground;  // the program's colour the part is drawn on
};

// Every part of a window that shows text, and the arrows of its combo boxes.
std::vector<Part> PartsShowingText(QWidget& window) {
  std::vector<Part> parts;
  const auto add = [&](QWidget* widget, QRect area, QPalette::ColorRole ground, const QString& what) {
    if (widget->isVisibleTo(&window) && !area.isEmpty())
      parts.push_back({widget->metaObject()->className() + QStringLiteral(" ") + widget->objectName() +
                           QStringLiteral(" ") + what,
                       widget, area, ground});
  };
  for (QLabel* label : window.findChildren<QLabel*>()) {
    if (!label->text().isEmpty()) add(label, label->rect(), QPalette::Window, label->text());
  }
  for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
    if (button->text().isEmpty() || qobject_cast<QToolButton*>(button)) continue;
    add(button, button->rect(), qobject_cast<QCheckBox*>(button) ? QPalette::Window : QPalette::Button,
        button->text());
  }
  for (QGroupBox* group : window.findChildren<QGroupBox*>()) {
    add(group, QRect(0, 0, group->width(), group->fontMetrics().height()), QPalette::Window, group->title());
  }
  for (QLineEdit* edit : window.findChildren<QLineEdit*>()) {
    if (!edit->text().isEmpty()) add(edit, edit->rect(), QPalette::Base, edit->text());
  }
  for (QComboBox* box : window.findChildren<QComboBox*>()) {
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = box->isEditable();
    const auto area = [&](QStyle::SubControl part) {
      return box->style()->subControlRect(QStyle::CC_ComboBox, &option, part, box);
    };
    add(box, area(QStyle::SC_ComboBoxArrow), QPalette::Button, QStringLiteral("arrow"));
    if (!box->isEditable() && !box->currentText().isEmpty())
      add(box, area(QStyle::SC_ComboBoxEditField), QPalette::Base, box->currentText());
  }
  for (QAbstractItemView* view : window.findChildren<QAbstractItemView*>()) {
    if (view->model() && view->model()->rowCount(view->rootIndex()) > 0) {
      // A selected row is drawn on the highlight; the rows around it on the base colour.
      QRect shown;
      for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row) {
        const QModelIndex index = view->model()->index(row, 0, view->rootIndex());
        if (view->selectionModel() && view->selectionModel()->isSelected(index)) continue;
        shown |= view->visualRect(index);
      }
      add(view->viewport(), shown & view->viewport()->rect(), QPalette::Base, QStringLiteral("items"));
    }
  }
  return parts;
}

void ExpectEveryTextReadable(QWidget& window) {
  const std::vector<Part> parts = PartsShowingText(window);
  EXPECT_FALSE(parts.empty());
  const QPalette program = ProgramPalette();
  for (const Part& part : parts) {
    SCOPED_TRACE(part.what.toStdString());
    const QImage seen = Seen(part.widget, part.area);
    EXPECT_GE(InkContrast(seen), part.widget->isEnabled() ? kReadable : kReadableDisabled);
    const QColor ground(Ground(seen)), expected = program.color(part.ground);
    // A group box tints what lies in its frame a little.
    EXPECT_LE(std::max({std::abs(ground.red() - expected.red()), std::abs(ground.green() - expected.green()),
                        std::abs(ground.blue() - expected.blue())}),
              4)
        << ground.name().toStdString() << " where the program's colour is " << expected.name().toStdString();
  }
}

class DarkThemeTest : public testing::Test {
 protected:
  void SetUp() override {
    if (qEnvironmentVariableIsSet("DARK_DESKTOP_THEME"))
      ASSERT_TRUE(IsDark(QApplication::palette())) << "the desktop's dark theme is not in effect";
    else
      GiveQtDarkPalettes();
    // As the program starts: the created handler switches the look before the window is first
    // shown; the event loop that runs after start-up then puts the window on the screen.
    window = MainWindow::Build();
    ASSERT_NE(window, nullptr);
    MainWindowCreated(window->Controls());
    window->Widget().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window->Widget()));
    window->Controls().进程组合框.SetText("notepad.exe");
    window->Controls().编辑框1.SetContent("/usr/bin/true");
  }

  std::unique_ptr<MainWindow> window;
};

}  // namespace

TEST_F(DarkThemeTest, EveryWindowReadsInTheProgramsOwnColours) {
  QTemporaryDir files;
  qputenv("XDG_CONFIG_HOME", files.path().toUtf8());  // the open-file dialog's settings
  VirtualMidiDevice device;
  MainWindowControls& w = window->Controls();
  const std::vector<std::pair<const char*, std::function<void()>>> windows = {
      {"main window", [&] { ExpectEveryTextReadable(window->Widget()); }},
      {"main window behind the Help window",
       [&] { WhileOpen(OpenHelpWindow, [&](QWidget&) { ExpectEveryTextReadable(window->Widget()); }); }},
      {"drop-down list",
       [&] {
         auto* box = window->Widget().findChild<QComboBox*>(QStringLiteral("组合框4"));
         box->showPopup();
         ExpectEveryTextReadable(*box->view()->window());
         box->hidePopup();
       }},
      {"Help window", [&] { WhileOpen(OpenHelpWindow, ExpectEveryTextReadable); }},
      {"About window", [&] { WhileOpen([&] { OpenAboutWindow(device.Opener()); }, ExpectEveryTextReadable); }},
      {"message box", [&] { WhileOpen([&] { w.window.ShowMessage("abc", "abc"); }, ExpectEveryTextReadable); }},
      {"open-file dialog", [&] { WhileOpen([&] { w.通用对话框1.ShowOpen(); }, ExpectEveryTextReadable); }},
  };
  for (const auto& [what, inspect] : windows) {
    SCOPED_TRACE(what);
    inspect();
  }
}

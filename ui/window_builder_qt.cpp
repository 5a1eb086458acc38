/*
 * Turns a window design into a tree of Qt widgets. BuildWindow sets the frame, title, icon,
 * default font and client size, then has AddControls create the widgets in design order, and
 * leaves accessible names, the Esc key and the position until they exist. The WindowPtr owns the
 * window and the window owns its widgets, so when a step fails, returning nullptr deletes whatever
 * was built so far.
 */
#include "ui/window_builder.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QIcon>

#include "ui/accessible_names_qt.h"
#include "ui/captioned_widgets_qt.h"
#include "ui/controls.h"
#include "ui/drop_down_combo_box_qt.h"
#include "ui/escape_closes_window_qt.h"
#include "ui/fonts_qt.h"
#include "ui/gbk_qt.h"
#include "ui/literal_captions_qt.h"
#include "ui/plain_widgets_qt.h"
#include "ui/primary_screen.h"
#include "ui/top_level_window_qt.h"
#include "datetime/date_time.h"
#include "datetime/local_clock.h"

namespace {

// CustomizeWindowHint turns off Qt's default title bar hints, so each part the window needs has to
// be named here.
Qt::WindowFlags FrameButtons(const WindowDesign& design) {
  Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (design.minimiseAndMaximise) flags |= Qt::WindowMinMaxButtonsHint;
  return flags;
}

// With fromCurrentYear, first 0 and last 2, a window built in 2024 lists 2024, 2025 and 2026. When
// first is above last, no number is added.
void FillList(QComboBox* box, const NumberList& list) {
  const int start = list.fromCurrentYear ? YearOf(CurrentDateTime()) : 0;
  if (list.leadingEmptyItem) box->addItem(QString());
  for (int n = start + list.first; n <= start + list.last; ++n) box->addItem(QString::number(n));
  // Qt selects the first item added to an empty box, so the selection and the edit text are reset
  // to start blank.
  box->setCurrentIndex(-1);
  box->lineEdit()->clear();
}

QWidget* CreateControl(const ControlDesign& control, QWidget* parent) {
  switch (control.kind) {
    case ControlKind::PushButton: {
      auto* button = new CaptionedButton(parent);
      button->setAutoDefault(false);
      PushButton(button).SetCaption(control.text);
      return button;
    }
    case ControlKind::Label: {
      auto* label = new CaptionedLabel(parent);
      Label(label).SetCaption(control.text);
      return label;
    }
    case ControlKind::GroupBox:
      return new QGroupBox(WithoutMnemonics(FromGbk(control.text)), parent);
    case ControlKind::ComboBox: {
      auto* box = new DropDownComboBox(parent);
      if (control.list) FillList(box, *control.list);
      return box;
    }
    case ControlKind::CheckBox:
      return new CheckBoxWidget(WithoutMnemonics(FromGbk(control.text)), parent);
    case ControlKind::EditBox:
      return new EditBoxWidget(parent);
  }
  return nullptr;
}

void ApplyFont(QWidget* widget, const FontDesign& font) {
  widget->setFont(DesignFont(font));
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, QColor(font.colour.red, font.colour.green, font.colour.blue));
  widget->setPalette(palette);
}

// A group box has to come before its members in the design: findChild sees only widgets already
// created and named. A parent that is missing or is not a group box makes the build fail.
bool AddControls(const WindowDesign& design, QWidget* window) {
  for (const ControlDesign& control : design.controls) {
    QWidget* parent = window;
    if (control.parent) {
      parent = window->findChild<QGroupBox*>(QString::fromUtf8(control.parent));
      if (!parent) return false;
    }
    QWidget* widget = CreateControl(control, parent);
    widget->setObjectName(QString::fromUtf8(control.name));
    // A control keeps the size of its design whatever it shows: a new caption or list then
    // never asks the window to lay its controls out again.
    widget->move(control.rect.x, control.rect.y);
    widget->setFixedSize(control.rect.width, control.rect.height);
    widget->setFocusPolicy(control.takesFocus ? Qt::StrongFocus : Qt::NoFocus);
    if (control.font) ApplyFont(widget, *control.font);
  }
  return true;
}

// The program's icon, loaded once and shared by every window: a window given an icon of its own
// would leave about 10 KB behind in Qt each time it is built (its picture, kept per icon).
QIcon ProgramIcon() {
  if (QGuiApplication::windowIcon().isNull())
    QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/icon/zorvek-alarm-clock.png")));
  return QGuiApplication::windowIcon();
}

void CentreOnPrimaryScreen(const WindowDesign& design, QWidget* window) {
  const std::optional<Rect> area = PrimaryScreenArea();
  if (!area) return;
  // A 400 by 300 window on an area of 1920 by 1040 at 0,0 goes to 760,370.
  window->move(area->x + (area->width - design.outerWidth) / 2, area->y + (area->height - design.outerHeight) / 2);
}

}  // namespace

void WindowDestroyer::operator()(TopLevelWindow* window) const { delete window; }

WindowPtr BuildWindow(const WindowDesign& design) {
  WindowPtr window(new TopLevelWindow(nullptr, FrameButtons(design)));
  window->setWindowTitle(WithoutModifiedMark(FromGbk(design.title)));
  window->setWindowIcon(ProgramIcon());
  window->setFont(DesignFont(kDefaultGuiFont));
  // Qt sizes a window without its frame, so an outer size of 400 by 300 becomes 394 by 275 here.
  window->setFixedSize(ClientWidth(design), ClientHeight(design));
  if (!AddControls(design, window.get())) return nullptr;
  if (!NameControlsByTheirLabels(design, *window)) return nullptr;
  CloseOnEscape(*window);
  CentreOnPrimaryScreen(design, window.get());
  return window;
}

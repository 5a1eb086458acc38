#include "ui/flat_blue_style_qt.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyleFactory>
#include <QStyleOption>

#include "ui/program_palette_qt.h"

namespace {

constexpr int kComboArrowWidth = 13;
constexpr int kIndicatorSize = 12;
constexpr int kCheckLabelSpacing = 3;
constexpr int kButtonMargin = 2;

QRect Inner(const QRect& rect) { return rect.adjusted(0, 0, -1, -1); }

}  // namespace

FlatBlueStyle::FlatBlueStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

QPalette FlatBlueStyle::standardPalette() const { return ProgramPalette(); }

// A control with the keyboard focus shows it by a darker frame.
QColor FlatBlueStyle::FrameColour(const QStyleOption* option) const {
  return option->state & State_HasFocus ? colours_.focusFrame : colours_.frame;
}

void FlatBlueStyle::DrawButtonPanel(const QStyleOption* option, QPainter* painter) const {
  QColor fill = option->palette.button().color();
  if (option->state & (State_Sunken | State_On)) {
    fill = colours_.buttonPressed;
  } else if ((option->state & State_MouseOver) && (option->state & State_Enabled)) {
    fill = colours_.buttonHover;
  }
  painter->save();
  painter->setPen(FrameColour(option));
  painter->setBrush(fill);
  painter->drawRect(Inner(option->rect));
  painter->restore();
}

void FlatBlueStyle::DrawFieldFrame(const QStyleOption* option, QPainter* painter) const {
  painter->save();
  painter->setPen(FrameColour(option));
  painter->setBrush(Qt::NoBrush);
  painter->drawRect(Inner(option->rect));
  painter->restore();
}

void FlatBlueStyle::DrawCheckIndicator(const QStyleOption* option, QPainter* painter) const {
  const QRect box = Inner(option->rect);
  painter->save();
  painter->setPen(FrameColour(option));
  painter->setBrush(option->palette.base());
  painter->drawRect(box);
  if (option->state & (State_On | State_NoChange)) {
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(colours_.tick, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QRectF r = QRectF(box).adjusted(2.5, 2.5, -2.5, -2.5);
    QPainterPath tick;
    tick.moveTo(r.left(), r.center().y());
    tick.lineTo(r.left() + r.width() * 0.4, r.bottom());
    tick.lineTo(r.right(), r.top());
    painter->drawPath(tick);
  }
  painter->restore();
}

void FlatBlueStyle::DrawComboBox(const QStyleOptionComplex* option, QPainter* painter,
                                 const QWidget* widget) const {
  const QRect arrow = subControlRect(CC_ComboBox, option, SC_ComboBoxArrow, widget);
  painter->save();
  painter->setPen(FrameColour(option));
  painter->setBrush(option->state & State_Enabled ? option->palette.base() : option->palette.button());
  painter->drawRect(Inner(option->rect));
  painter->setBrush((option->activeSubControls & SC_ComboBoxArrow) && (option->state & State_Sunken)
                        ? colours_.buttonPressed
                        : option->palette.button());
  painter->drawRect(Inner(arrow.adjusted(-1, -1, 1, 1)));
  painter->restore();
  QStyleOption arrowOption = *option;
  arrowOption.rect = arrow.adjusted(2, 3, -2, -3);
  drawPrimitive(PE_IndicatorArrowDown, &arrowOption, painter, widget);
}

void FlatBlueStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                  QPainter* painter, const QWidget* widget) const {
  switch (element) {
    case PE_PanelButtonCommand:
    case PE_PanelButtonBevel:
      DrawButtonPanel(option, painter);
      return;
    case PE_FrameDefaultButton:
      return;
    case PE_FrameLineEdit:
      DrawFieldFrame(option, painter);
      return;
    case PE_PanelLineEdit:
      if (widget && widget->parentWidget() && widget->parentWidget()->inherits("QComboBox")) return;
      painter->fillRect(option->rect, option->palette.base());
      DrawFieldFrame(option, painter);
      return;
    case PE_IndicatorCheckBox:
      DrawCheckIndicator(option, painter);
      return;
    default:
      QProxyStyle::drawPrimitive(element, option, painter, widget);
  }
}

void FlatBlueStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                       QPainter* painter, const QWidget* widget) const {
  if (control == CC_ComboBox) {
    DrawComboBox(option, painter, widget);
    return;
  }
  QProxyStyle::drawComplexControl(control, option, painter, widget);
}

QRect FlatBlueStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                    SubControl subControl, const QWidget* widget) const {
  if (control != CC_ComboBox) return QProxyStyle::subControlRect(control, option, subControl, widget);
  const QRect frame = option->rect;
  const QRect arrow(frame.right() - kComboArrowWidth, frame.top() + 1, kComboArrowWidth,
                    frame.height() - 2);
  switch (subControl) {
    case SC_ComboBoxFrame:
      return frame;
    case SC_ComboBoxArrow:
      return arrow;
    case SC_ComboBoxEditField:
      return QRect(frame.left() + 1, frame.top() + 1, arrow.left() - frame.left() - 2,
                   frame.height() - 2);
    default:
      return QProxyStyle::subControlRect(control, option, subControl, widget);
  }
}

int FlatBlueStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                               const QWidget* widget) const {
  switch (metric) {
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
      return kIndicatorSize;
    case PM_CheckBoxLabelSpacing:
      return kCheckLabelSpacing;
    case PM_ButtonMargin:
      return kButtonMargin;
    case PM_DefaultFrameWidth:
      return 1;
    default:
      return QProxyStyle::pixelMetric(metric, option, widget);
  }
}

int FlatBlueStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                             QStyleHintReturn* returnData) const {
  // The list of a combo box drops down below it.
  if (hint == SH_ComboBox_Popup) return 0;
  return QProxyStyle::styleHint(hint, option, widget, returnData);
}

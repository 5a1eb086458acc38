/*
 * Draws buttons, line edits, check boxes and combo boxes as flat panels with one-pixel frames, and
 * leaves other elements to Fusion. Qt enters through the public overrides, which pick out the
 * elements drawn here and hand them to the private helpers. The helpers share the two frame
 * functions below and one choice of frame colour by focus. The combo box's geometry comes from
 * subControlRect, which the painting also uses, so the arrow is drawn where the style reports it.
 */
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

// A one-pixel frame round the edge of `rect`, as four filled bands a logical pixel wide. At any
// scale each band covers at least one whole device pixel; a pen's line between pixel centres can
// fall between device pixels and vanish.
void DrawFrame(QPainter* painter, const QRect& rect, const QColor& colour) {
  painter->fillRect(QRect(rect.left(), rect.top(), rect.width(), 1), colour);
  // QRect's bottom() and right() are the last row and column inside the rectangle (top + height -
  // 1), so these bands stay within `rect`.
  painter->fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), colour);
  painter->fillRect(QRect(rect.left(), rect.top(), 1, rect.height()), colour);
  painter->fillRect(QRect(rect.right(), rect.top(), 1, rect.height()), colour);
}

// `rect` filled with `fill` inside its frame.
void DrawFramedPanel(QPainter* painter, const QRect& rect, const QColor& frame, const QBrush& fill) {
  // The fill stops one pixel short on each side, where the frame goes: a 12 by 12 panel has a 10
  // by 10 fill.
  painter->fillRect(rect.adjusted(1, 1, -1, -1), fill);
  DrawFrame(painter, rect, frame);
}

}  // namespace

// The proxy style takes ownership of the Fusion style created here.
FlatBlueStyle::FlatBlueStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

QPalette FlatBlueStyle::standardPalette() const { return ProgramPalette(); }

// A control with the keyboard focus shows it by a darker frame.
QColor FlatBlueStyle::FrameColour(const QStyleOption* option) const {
  return option->state & State_HasFocus ? colours_.focusFrame : colours_.frame;
}

void FlatBlueStyle::DrawButtonPanel(const QStyleOption* option, QPainter* painter) const {
  QColor fill = option->palette.button().color();
  // Pressed or switched on comes before hover, so a button held down under the mouse shows the
  // pressed colour. Hover counts only while the button is enabled.
  if (option->state & (State_Sunken | State_On)) {
    fill = colours_.buttonPressed;
  } else if ((option->state & State_MouseOver) && (option->state & State_Enabled)) {
    fill = colours_.buttonHover;
  }
  DrawFramedPanel(painter, option->rect, FrameColour(option), fill);
}

void FlatBlueStyle::DrawFieldFrame(const QStyleOption* option, QPainter* painter) const {
  DrawFrame(painter, option->rect, FrameColour(option));
}

void FlatBlueStyle::DrawCheckIndicator(const QStyleOption* option, QPainter* painter) const {
  const QRect box = option->rect.adjusted(0, 0, -1, -1);
  DrawFramedPanel(painter, option->rect, FrameColour(option), option->palette.base());
  painter->save();
  // A partly checked box (State_NoChange) gets the same tick as a checked one.
  if (option->state & (State_On | State_NoChange)) {
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(colours_.tick, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // For a 12 by 12 indicator at the origin, `box` is 11 by 11 and `r` runs from 2.5 to 8.5 both
    // ways. The tick then goes from (2.5, 5.5) down to (4.9, 8.5) and up to (8.5, 2.5), clear of
    // the frame.
    const QRectF r = QRectF(box).adjusted(2.5, 2.5, -2.5, -2.5);
    QPainterPath tick;
    tick.moveTo(r.left(), r.center().y());
    tick.lineTo(r.left() + r.width() * 0.4, r.bottom());
    tick.lineTo(r.right(), r.top());
    painter->drawPath(tick);
  }
  // Undoes the antialiasing and the pen, which would otherwise carry over to whatever is painted
  // next.
  painter->restore();
}

void FlatBlueStyle::DrawComboBox(const QStyleOptionComplex* option, QPainter* painter,
                                 const QWidget* widget) const {
  const QRect arrow = subControlRect(CC_ComboBox, option, SC_ComboBoxArrow, widget);
  // A disabled box takes the button colour in place of the field's.
  DrawFramedPanel(painter, option->rect, FrameColour(option),
                  option->state & State_Enabled ? option->palette.base() : option->palette.button());
  // Grown by one pixel, the arrow's panel lays its frame over the box's own at the top, right and
  // bottom, leaving a single line there; its left edge divides the arrow from the edit field.
  DrawFramedPanel(painter, arrow.adjusted(-1, -1, 1, 1), FrameColour(option),
                  (option->activeSubControls & SC_ComboBoxArrow) && (option->state & State_Sunken)
                      ? QBrush(colours_.buttonPressed)
                      : option->palette.button());
  // A copy, since `option` is const: it keeps the state and palette and changes only the
  // rectangle. The arrow shape itself is drawn by Fusion, through the default case of
  // drawPrimitive.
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
      // Draws nothing, so a default button gets no extra frame round it.
      return;
    case PE_FrameLineEdit:
      DrawFieldFrame(option, painter);
      return;
    case PE_PanelLineEdit:
      // The edit field of a combo box paints no panel: DrawComboBox has already filled and framed
      // the whole box, and a second frame would show inside the first.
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
  // For a box 100 wide and 20 high at the origin, right() is 99, so the arrow covers columns 86 to
  // 98 and rows 1 to 18, inside the frame.
  const QRect arrow(frame.right() - kComboArrowWidth, frame.top() + 1, kComboArrowWidth,
                    frame.height() - 2);
  switch (subControl) {
    case SC_ComboBoxFrame:
      return frame;
    case SC_ComboBoxArrow:
      return arrow;
    case SC_ComboBoxEditField:
      // In the same example the field is 86 - 0 - 2 = 84 wide, columns 1 to 84; column 85 is left
      // for the line beside the arrow. A change to the arrow's width moves both.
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
    // Matches the one-pixel bands of DrawFrame, so contents laid out by this width start just
    // inside the frame.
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

/*
 * Declares a proxy style in which Qt's calls for painting, geometry and metrics are answered here
 * for a few controls and passed to the base style for the rest. The drawing helpers are const and
 * share one set of colours.
 */
#pragma once
// Flat controls with one-pixel blue frames, on Qt's Fusion style. Faces and fields are filled
// with the palette's button and base colours.
#include <QProxyStyle>

// Colours that do not follow the palette: a change of palette alters faces and fields, but not
// frames, ticks or the hover and pressed shades.
struct FlatBlueColours {
  QColor frame{123, 158, 189};
  QColor focusFrame{0, 84, 153};
  QColor buttonHover{229, 238, 246};
  QColor buttonPressed{205, 219, 232};
  QColor tick{33, 66, 99};
};

class FlatBlueStyle : public QProxyStyle {
 public:
  FlatBlueStyle();

  QPalette standardPalette() const override;
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                          QPainter* painter, const QWidget* widget) const override;
  // Painting and layout both depend on these rectangles, so the arrow and the edit field must
  // change together.
  QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                       SubControl subControl, const QWidget* widget) const override;
  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override;
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override;

 private:
  void DrawButtonPanel(const QStyleOption* option, QPainter* painter) const;
  void DrawFieldFrame(const QStyleOption* option, QPainter* painter) const;
  QColor FrameColour(const QStyleOption* option) const;
  void DrawCheckIndicator(const QStyleOption* option, QPainter* painter) const;
  void DrawComboBox(const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget) const;

  FlatBlueColours colours_;
};

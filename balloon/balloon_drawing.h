#pragma once
// The balloon's text in its style, and the whole balloon drawn as the layer that goes on the screen.
#include <QFont>
#include <QString>
#include <cstdint>

#include "balloon/balloon_geometry.h"
#include "balloon/balloon_grid.h"

// Plain text in the settings' face, or its fallback where that face is missing, at its size.
QFont BalloonFont(const balloon::Settings& settings);

// The text's size laid out in the balloon's font; lines break only at line breaks.
balloon::Size MeasureBalloonText(const QString& text, const balloon::Settings& settings);

// The balloon placed by `layout` (logical pixels) with `text` in it, as a premultiplied ARGB layer
// (TranslucentLayer) painted in device pixels, `ratio` of them to the logical pixel.
balloon::Grid<std::uint32_t> DrawBalloon(const balloon::Layout& layout, const QString& text,
                                         const balloon::Settings& settings, double ratio);

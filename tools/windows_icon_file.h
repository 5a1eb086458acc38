#pragma once
// A Windows icon file (.ico) holding several pictures of one icon: those under 256 pixels as
// uncompressed device-independent bitmaps in 24-bit colour, which every Windows reads, and a
// picture of 256 pixels as PNG, as Windows keeps its large icons.
#include <QByteArray>
#include <QImage>
#include <vector>

// The icon file of the square pictures given, in their order; empty when a picture is not square,
// is larger than 256 pixels, or cannot be written.
QByteArray WindowsIconFile(const std::vector<QImage>& pictures);

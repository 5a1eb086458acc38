#include "ui/primary_screen.h"

#include <windows.h>

// The primary screen's top-left corner is the desktop's origin.
std::optional<Rect> PrimaryScreenArea() {
  const int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
  if (width <= 0 || height <= 0) return std::nullopt;
  return Rect{0, 0, width, height};
}

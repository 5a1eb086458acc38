#pragma once
// Whether the window system puts a window where the program asks: X11 (XWayland included) and
// Qt's offscreen platform do. A Wayland compositor places windows itself, so a window can never
// be put at a screen corner there.
bool WindowsGoWhereAsked();

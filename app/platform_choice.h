#pragma once
// Windows placed at exact screen positions (the centred main window, the balloon at the screen's
// corner) need X11: on a Wayland session the program runs through XWayland when it can.
void PreferX11WhenDisplayIsSet();

#pragma once
// How the program's Qt reaches the window system, chosen through the environment that
// QApplication reads when it is made:
// - windows placed at exact screen positions (the centred main window, the balloon at the
//   screen's corner) need X11: on a Wayland session the program runs through XWayland when it can;
// - window contents go to the X server inside the drawing requests, not through shared memory:
//   with shared memory Qt must wait for the X server's answer before it draws again where it last
//   drew, a round trip every second for the clock's label, where the label's few pixels cost less
//   to send.
// Only what the user has not set is chosen, and taken out of the environment again once
// QApplication has read it, so that the programs the alarm starts get the environment the
// program was given.

// Before QApplication is made.
void ChooseQtPlatform();
// Once QApplication is made, before any other thread than Qt's own starts.
void WithdrawQtPlatformChoice();

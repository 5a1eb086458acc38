#pragma once
// The program's themed control look: buttons, check boxes, edit boxes and combo boxes of every
// window, open now or later, drawn flat with blue frames, in the program's own colours whatever
// the desktop's theme.
void SwitchToThemedLook();

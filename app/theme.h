#pragma once
// The program's themed control look: buttons, check boxes, edit boxes and combo boxes of every
// window, open now or later, drawn flat with blue frames.
void SwitchToThemedLook();

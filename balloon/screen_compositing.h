#pragma once
// Whether a compositing manager puts the screen together, so that windows can be translucent.
bool ScreenIsComposited();

#pragma once
// Esc closes a window as its close button does, once no control of the window has taken the key
// for itself: an open drop-down list, menu or other popup takes Esc first and closes alone.
#include <QWidget>

void CloseOnEscape(QWidget& window);

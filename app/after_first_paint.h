#pragma once
// Work that must not hold up a window's first appearance: it runs on the event loop once the
// window has been painted for the first time (and its picture handed to the window system).
#include <QWidget>
#include <functional>

void AfterFirstPaint(QWidget& window, std::function<void()> work);

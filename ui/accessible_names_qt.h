#pragma once
// What a screen reader calls each control of a window built from a design.
#include <QWidget>

#include "ui/window_design.h"

// Gives each control that the design names by its labels its accessible name, and makes the label
// beside it its buddy, through which Linux's accessibility bridge reports the label of a combo box.
// Controls named by their own caption keep the name Qt gives them. False when a label named is
// not in the window.
bool NameControlsByTheirLabels(const WindowDesign& design, QWidget& window);

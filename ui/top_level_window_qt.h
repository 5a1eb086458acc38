#pragma once
// A top-level window built from a design, on Qt: a plain widget, under the program's name for it.
#include <QWidget>

class TopLevelWindow : public QWidget {
  Q_OBJECT
 public:
  using QWidget::QWidget;
};

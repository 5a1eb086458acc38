#pragma once
// A label and a push button that keep their caption's GBK bytes exactly as last written, beside
// the text they show, so that reading a caption gives back even bytes that do not survive the
// trip through Unicode. Both show a caption as it is: the label never reads it as markup.
#include <QLabel>
#include <QPushButton>
#include <string>

class CaptionedLabel : public QLabel {
  Q_OBJECT
 public:
  explicit CaptionedLabel(QWidget* parent) : QLabel(parent) { setTextFormat(Qt::PlainText); }
  std::string caption;
};

class CaptionedButton : public QPushButton {
  Q_OBJECT
 public:
  using QPushButton::QPushButton;
  std::string caption;
};

// The floor: the least a Qt Widgets program can do to show the alarm clock's main window and
// run its two timers, for measuring the real program against. It draws the same controls with
// Qt's default look and fonts of the same faces and sizes, shows the time and the alarm moment
// of the six boxes in their labels every second, in the alarm clock's words, and, once "开 始"
// is clicked, also compares the clock with a moment twice a second until "暂 停" is clicked.
//
// It has every setting of the alarm clock that any Qt program could use, so that the alarm
// clock's figures gain nothing from a setting the floor lacks:
//   - window contents go to the X server inside the drawing requests, not through MIT shared
//     memory (QT_XCB_NO_MITSHM, unless the user has set it);
//   - the window and every control keep a fixed size, so a new caption never asks the window
//     to lay its controls out again;
//   - both timers are precise (their first tick one full period after they start), and the
//     alarm timer starts when the button is clicked, out of step with the clock timer.
// Nothing else: no style, palette or work of its own beyond these.
//   floor_clock
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <vector>

#include "bench/floor/floor_design.h"

namespace {

using namespace floor_clock;

QComboBox* NewComboBox(const Control& control, QWidget* parent) {
  auto* box = new QComboBox(parent);
  box->setEditable(true);
  if (control.list) {
    if (control.list->emptyFirst) box->addItem(QString());
    for (int n = control.list->first; n <= control.list->last; ++n) box->addItem(QString::number(n));
  }
  box->setCurrentIndex(-1);
  return box;
}

QWidget* NewControl(const Control& control, QWidget* parent) {
  const QString caption = QString::fromUtf8(control.caption);
  switch (control.kind) {
    case Button: return new QPushButton(caption, parent);
    case Label: return new QLabel(caption, parent);
    case ComboBox: return NewComboBox(control, parent);
    case CheckBox: return new QCheckBox(caption, parent);
    case LineEdit: return new QLineEdit(parent);
  }
  return nullptr;
}

void MakeTitleRedAndBold(QWidget* title) {
  QFont font(QStringLiteral("Noto Serif CJK SC"));
  font.setPixelSize(14);
  font.setBold(true);
  title->setFont(font);
  QPalette palette = title->palette();
  palette.setColor(QPalette::WindowText, Qt::red);
  title->setPalette(palette);
}

void FillWithNow(const std::vector<QWidget*>& controls) {
  const QDateTime now = QDateTime::currentDateTime();
  const int fields[] = {now.date().year(), now.date().month(),   now.date().day(),
                        now.time().hour(), now.time().minute(), now.time().second()};
  for (std::size_t i = 0; i < kMomentBoxes.size(); ++i)
    static_cast<QComboBox*>(controls[kMomentBoxes[i]])->setEditText(QString::number(fields[i]));
}

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");
  QApplication app(argc, argv);

  QWidget window;
  window.setWindowTitle(QString::fromUtf8(kTitle));
  QFont guiFont(QStringLiteral("Noto Sans CJK SC"));
  guiFont.setPixelSize(11);
  window.setFont(guiFont);
  window.setFixedSize(kClientWidth, kClientHeight);
  std::vector<QWidget*> controls;
  for (const Control& control : kControls) {
    QWidget* widget = NewControl(control, &window);
    widget->move(control.x, control.y);
    widget->setFixedSize(control.width, control.height);
    controls.push_back(widget);
  }
  MakeTitleRedAndBold(controls[kTitleLabel]);
  const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
  window.move((screen.width() - window.width()) / 2, (screen.height() - window.height()) / 2);
  window.show();

  auto* timeLabel = static_cast<QLabel*>(controls[kTimeLabel]);
  auto* momentLabel = static_cast<QLabel*>(controls[kMomentLabel]);
  FillWithNow(controls);
  QTimer 时钟1, 时钟2;
  const QString timeFormat = QString::fromUtf8(kTimeFormat);
  QObject::connect(&时钟1, &QTimer::timeout, [&] {
    timeLabel->setText(QDateTime::currentDateTime().toString(timeFormat));
    QString moment;
    for (std::size_t i = 0; i < kMomentBoxes.size(); ++i)
      moment += static_cast<QComboBox*>(controls[kMomentBoxes[i]])->currentText() +
                QString::fromUtf8(kMomentUnits[i]);
    momentLabel->setText(moment);
  });
  const QDateTime moment = QDateTime::currentDateTime().addYears(1);
  QObject::connect(&时钟2, &QTimer::timeout, [&] {
    if (QDateTime::currentDateTime() == moment) QApplication::beep();
  });
  auto* startButton = static_cast<QPushButton*>(controls[kStartButton]);
  QObject::connect(startButton, &QPushButton::clicked, [&] {
    const bool arming = !时钟2.isActive();
    if (arming) 时钟2.start(500);
    else 时钟2.stop();
    startButton->setText(QString::fromUtf8(arming ? kPauseCaption : kStartCaption));
  });
  // The alarm clock's timers give their first tick one full period after they start, to the
  // millisecond: Qt's default coarse timers may come up to 5 % early, and would fall in step
  // with each other.
  时钟1.setTimerType(Qt::PreciseTimer);
  时钟2.setTimerType(Qt::PreciseTimer);
  时钟1.start(1000);
  return QApplication::exec();
}

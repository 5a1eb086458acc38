#include "alarm/main_window_controls.h"

#include <QCheckBox>
#include <QLineEdit>

#include "ui/captioned_widgets_qt.h"
#include "ui/drop_down_combo_box_qt.h"

namespace {

// Looks controls up by name and remembers whether any was missing.
class ControlFinder {
 public:
  explicit ControlFinder(QWidget* window) : window_(window) {}
  bool FoundAll() const { return foundAll_; }

  template <typename Widget>
  Widget* Find(const char* name) {
    auto* widget = window_->findChild<Widget*>(QString::fromUtf8(name));
    foundAll_ = foundAll_ && widget != nullptr;
    return widget;
  }

 private:
  QWidget* window_;
  bool foundAll_ = true;
};

}  // namespace

std::unique_ptr<MainWindowControls> MainWindowControls::Find(QWidget* window) {
  ControlFinder f(window);
  auto button = [&](const char* name) { return PushButton(f.Find<CaptionedButton>(name)); };
  auto label = [&](const char* name) { return Label(f.Find<CaptionedLabel>(name)); };
  auto combo = [&](const char* name) { return ComboBox(f.Find<DropDownComboBox>(name)); };
  auto check = [&](const char* name) { return CheckBox(f.Find<QCheckBox>(name)); };
  auto controls = std::unique_ptr<MainWindowControls>(new MainWindowControls{
      button("按钮4"), button("按钮3"),
      label("标签13"), label("标签1"), label("标签8"), label("标签11"), label("标签12"),
      combo("组合框1"), combo("组合框2"), combo("组合框3"),
      combo("组合框4"), combo("组合框5"), combo("组合框6"),
      label("标签2"), label("标签3"), label("标签4"), label("标签5"), label("标签6"), label("标签7"),
      check("重启x"), check("关机x"), check("关闭程序x"),
      button("按钮2"),
      check("闹铃x"), check("运行程序x"),
      label("标签9"),
      combo("进程组合框"),
      label("标签10"),
      EditBox(f.Find<QLineEdit>("编辑框1")),
      button("按钮1"),
      {}, {},
      OpenFileDialog(window),
      OwnerWindow(window)});
  if (!f.FoundAll()) return nullptr;
  return controls;
}

#include "ui/modal_window.h"

#include <QEventLoop>

#include "ui/close_watcher_qt.h"
#include "ui/top_level_window_qt.h"
#include "ui/window_builder.h"

bool OpenModal(const WindowDesign& design, const std::function<void(TopLevelWindow&)>& prepare) {
  WindowPtr window = BuildWindow(design);
  if (!window) return false;
  if (prepare) prepare(*window);
  // Application modality keeps every other window of the program from taking input, and gives
  // them their input back as it was once this window is gone.
  window->setWindowModality(Qt::ApplicationModal);
  QEventLoop loop;
  CloseWatcher closeEndsLoop(*window, [&loop] { loop.quit(); });
  window->show();
  loop.exec();
  return true;
}

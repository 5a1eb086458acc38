#include "alarm/browse_for_program.h"

// Copies the dialog's file name without looking at how the dialog was closed.
void BrowseForProgram(MainWindowControls& w) {
  w.通用对话框1.ShowOpen();
  w.编辑框1.SetContent(w.通用对话框1.FileName());
}

#pragma once
// The open-file dialog component of a window (not drawn). It keeps one text, the full path of the
// last file the user confirmed in it, for as long as its window lives.
#include <string>

class TopLevelWindow;

class OpenFileDialog {
 public:
  explicit OpenFileDialog(TopLevelWindow* owner) : owner_(owner) {}

  // UTF-8, the file system's encoding; empty until the user has confirmed a file.
  std::string FileName() const { return fileName_; }

  // Shows an open dialog over the owner, modal, and returns once it has closed: the default title,
  // every file listed, the file must exist, the file-name field pre-filled with FileName() and
  // its folder shown, or the user's home folder while FileName() is empty; files' sizes and dates
  // in Chinese.
  // Confirming a file makes its full path FileName(); a cancel leaves FileName() as it was.
  // The program's timers keep ticking while it is open.
  void ShowOpen();

 private:
  TopLevelWindow* owner_;
  std::string fileName_;
};

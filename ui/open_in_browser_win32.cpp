#include "ui/open_in_browser.h"

#include "ui/windows_text_win32.h"

// Internet Explorer, found by its file name, with the address as its command line.
bool OpenInBrowser(std::string_view address) {
  constexpr INT_PTR kFileNotFound = 2;
  return OpenWithGbkParameters("iexplore.exe", address) != kFileNotFound;
}

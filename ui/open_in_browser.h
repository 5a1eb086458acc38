#pragma once
#include <string_view>

// Opens the web address (GBK) in a web browser, never through a command shell: on Linux the
// desktop's default one, on Windows Internet Explorer. False when no browser could be started;
// callers ignore it.
bool OpenInBrowser(std::string_view address);

#pragma once
#include <string_view>

// Opens the web address (GBK) in the desktop's default web browser, never through a shell.
// False when no browser could be started; callers ignore it.
bool OpenInBrowser(std::string_view address);

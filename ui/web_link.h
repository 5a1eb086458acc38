#pragma once
// Web links on the labels of a window.
#include <string_view>

class TopLevelWindow;

// Makes the label named `labelName` in the window a web link: a hand pointer over it, and the
// press of the left mouse button (not its release) opens the target address (GBK) in the web
// browser. False when the window has no such label.
bool MakeLabelLink(TopLevelWindow& window, const char* labelName, std::string_view target);

#pragma once
#include <string_view>

class QLabel;

// Makes the label a web link: a hand pointer over it, and the press of the left mouse button
// (not its release) opens the target address (GBK) in the web browser.
void MakeLink(QLabel& label, std::string_view target);

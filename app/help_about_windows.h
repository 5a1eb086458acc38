#pragma once
// The Help and About windows, opened modal from the main window's two small buttons.

// Two usage notes.
void OpenHelpWindow();

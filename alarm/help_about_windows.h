#pragma once
// The Help and About windows, opened modal from the main window's two small buttons.
#include "melody/midi_output_stream.h"

// Two usage notes.
void OpenHelpWindow();
// The program's name, author, contact and a web link; the alarm melody plays in a loop on a
// player of the window's own, on streams from `openStream`, from its opening to its closing.
void OpenAboutWindow(const MidiStreamOpener& openStream);

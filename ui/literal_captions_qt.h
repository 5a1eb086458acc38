#pragma once
// Captions are shown exactly as written: a caption is never read as markup, never gives a
// keyboard mnemonic and never marks a window as modified.
#include <QString>

// What a widget that takes an '&' for a keyboard mnemonic (button, check box, group box, label
// with a buddy) is given so that it shows `caption` itself: every '&' doubled.
QString WithoutMnemonics(const QString& caption);

// What a window is given as its title so that it shows `caption` itself: every "[*]", Qt's place
// for the modified mark, doubled.
QString WithoutModifiedMark(const QString& caption);

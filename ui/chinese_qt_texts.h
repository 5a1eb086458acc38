#pragma once
// Qt's own texts (the open-file dialog's buttons and columns, the message box's OK) in Chinese,
// like the rest of the program, whatever the user's locale. Without Debian's Qt translations they
// stay as Qt has them.
void UseChineseQtTexts();

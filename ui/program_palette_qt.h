#pragma once
// The program's own colours: every colour role its widgets draw with, for the active, inactive
// and disabled states, so that its windows read the same under any desktop theme.
#include <QPalette>

QPalette ProgramPalette();

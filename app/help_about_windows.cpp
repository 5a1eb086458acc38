/*
 * Passes the Help window's design to the modal opener.
 */
#include "app/help_about_windows.h"

#include "app/help_about_designs.h"
#include "app/modal_window.h"

void OpenHelpWindow() { OpenModal(HelpWindowDesign()); }

/*
 * Declares the accessors for the Help and About window designs, returned by reference.
 */
#pragma once
#include "app/window_design.h"

const WindowDesign& HelpWindowDesign();
const WindowDesign& AboutWindowDesign();

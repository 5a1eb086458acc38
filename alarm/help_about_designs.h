/*
 * Hands out the Help and About layouts as shared, constant designs.
 */
#pragma once
#include "ui/window_design.h"

const WindowDesign& HelpWindowDesign();
const WindowDesign& AboutWindowDesign();

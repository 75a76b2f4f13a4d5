#pragma once
// TrueType table readers, the user's font folder and the font copy.
#include "fonts/FontCopy.h"
#include "fonts/FontTables.h"

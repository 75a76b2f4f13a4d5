#pragma once
// TrueType table readers, the check for a whole font, the bundle's font, the
// user's font folder and the font copy.
#include "fonts/BundleFont.h"
#include "fonts/FontCheck.h"
#include "fonts/FontCopy.h"
#include "fonts/FontTables.h"

#pragma once
// TrueType table readers, the bundle's font, the user's font folder and the
// font copy.
#include "fonts/BundleFont.h"
#include "fonts/FontCopy.h"
#include "fonts/FontTables.h"

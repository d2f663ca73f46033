/*
 * Counts windows up and down in windows.FormLevel, held between 0 and 32767; a window gets the
 * count from before it rises.
 */
#include "FormLevels.h"

int16 RegisterFormLevel(WindowBookkeeping &windows)
{
    const int16 level = windows.FormLevel;
    if (windows.FormLevel < 32767) ++windows.FormLevel;
    return level;
}

void ReleaseFormLevel(WindowBookkeeping &windows)
{
    if (windows.FormLevel > 0) --windows.FormLevel;
}

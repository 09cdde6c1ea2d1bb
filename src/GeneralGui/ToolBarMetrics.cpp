/*
 * Gives tool bar combo boxes one shared minimum of 100 pixels.
 */
#include "ToolBarMetrics.h"

int toolBarComboMinimumWidth()
{
    return 100;
}

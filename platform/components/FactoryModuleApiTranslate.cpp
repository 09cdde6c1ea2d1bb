/*
 * Answers false to every caller asking about automatic translation.
 */
#include "FactoryModuleApiTranslate.h"

bool FactoryModuleApiTranslate::autotranslationAvalableInApp()
{
    return false;
}

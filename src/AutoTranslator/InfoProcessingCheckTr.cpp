/*
 * Empties a check record for another pass, keeping its project pointer.
 */
#include "InfoProcessingCheckTr.h"

void InfoProcessingCheckTr::clear()
{
    inputItems.clear();
    handMadeItems.clear();
    nbTexts = 0;
    nbMessages = 0;
    nbTextsToTranslate = 0;
    nbCharacters = 0;
}

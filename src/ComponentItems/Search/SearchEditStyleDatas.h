#pragma once

#include "ComponentItems/Forms/CommonForm_LineEdit_StyleDatas.h"

// The look of the search field's text: the same members as a form's text
// inputs (colour, font, size per screen), stored with the field.
class SearchEditStyleDatas : public CommonForm_LineEdit_StyleDatas
{
    S_OBJECT(SearchEditStyleDatas)
public:
    // The size a screen without a size of its own shows.
    static constexpr int DEFAULT_FONT_SIZE = 13;
};

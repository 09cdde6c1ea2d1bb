#pragma once

#include "ComponentItems/Forms/CommonForm_LineEdit_StyleDatas.h"

// The text look of a second-generation form's drop-down lists: the same
// members as the text inputs' style, stored apart so each can differ.
class CommonForm_Select_StyleDatas : public CommonForm_LineEdit_StyleDatas
{
    S_OBJECT(CommonForm_Select_StyleDatas)
};

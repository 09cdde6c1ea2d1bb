#pragma once

#include "BasePagePropertiesDatas.h"
#include "Properties/WColorRGBA.h"

// The properties of a template layer: its custom code and its colour in the editor.
class TemplatePropertiesDatas : public BasePagePropertiesDatas
{
    S_OBJECT(TemplatePropertiesDatas)
public:
    WColorRGBA &editorColor() { return mEditColBg; }
    const WColorRGBA &editorColor() const { return mEditColBg; }

    void sync() override;

private:
    WColorRGBA mEditColBg = WColorRGBA(Qt::white);
};

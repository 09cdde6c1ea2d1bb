#pragma once

#include "ComponentItems/Forms/Classic/ClassicFormInput.h"
#include "WebSynchronization/GenerationPage/CssBlock.h"

// What the classic inputs with a label beside them (radio button, check
// box) share: the label's style, stored under "text_properties", its font
// size per screen, and no margin around them in the editor's view.
template<class Kind, class Resp, class Mlng>
class ClassicLabelledFormInput : public ClassicFormInput<Kind, Resp, Mlng>
{
public:
    int editorFrameOffset() const override { return 0; }

    void sync() override
    {
        ClassicFormInput<Kind, Resp, Mlng>::sync();
        this->context().sync(QStringLiteral("text_properties"), this->mTextProperties);
    }

protected:
    void writeScreenCss(CssBlock &block, const DataResponsiveComp &record) override
    {
        DataItemFormInput::writeLabelSizeCss(block, record);
    }
    void writeGeneralCss(CssBlock &block) const override { this->writeLabelCss(block); }
};

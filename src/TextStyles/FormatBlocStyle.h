#pragma once

#include "ComponentItems/ClassicComponents/Text/TextFormatScreens.h"
#include "FormatBlocProperties.h"
#include "FormatTextProperties.h"

// A named text style of the project: a paragraph format, character
// properties per screen and the properties of its links. Texts refer to it
// by its class name, made from its uid.
class FormatBlocStyle : public Serializable
{
    S_OBJECT(FormatBlocStyle)
public:
    FormatBlocStyle();

    QString label() const { return mLabel; }
    void setLabel(const QString &label) { mLabel = label; }
    bool isDefault() const { return mDefault; }
    void setDefault(bool on) { mDefault = on; }
    FormatBlocProperties &blockFormat() { return mBlockFormat; }
    TextFormatScreens &textFormat() { return mTextFormat; }
    const TextFormatScreens &textFormat() const { return mTextFormat; }
    FormatTextProperties &linkFormat() { return mLnkFormat; }
    // "zqStyle-" followed by the uid in CSS-compliant form.
    QString cssClassName() const;
    void removeScreen(const ScreenResponsive &screen) { mTextFormat.removeScreen(screen); }

    void sync() override;

private:
    QString mLabel;
    bool mDefault = false;
    FormatBlocProperties mBlockFormat;
    TextFormatScreens mTextFormat;
    FormatTextProperties mLnkFormat;
};

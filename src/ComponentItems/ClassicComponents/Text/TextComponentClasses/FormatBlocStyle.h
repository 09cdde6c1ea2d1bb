#pragma once

#include "ComponentItems/ClassicComponents/Text/TextComponentClasses/TextFormatScreens.h"
#include "FormatBlocProperties.h"
#include "FormatTextProperties.h"

#include <QList>
#include <QStringList>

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

    // The keys a style's character CSS always carries: family, size,
    // colour, weight, style, decoration.
    static QList<int> textFontKeys();
    // The keys of a link format: weight, style, decoration, colour.
    static QList<int> linkFontKeys();
    // The keys that tell whether a selection still matches its style:
    // family, weight, size, colour.
    static QList<int> styleCompareKeys();
    // The block tags a style's paragraph rules apply to: "p", "h1" to "h6".
    static QStringList blockTags();

    void sync() override;

private:
    QString mLabel;
    bool mDefault = false;
    FormatBlocProperties mBlockFormat;
    TextFormatScreens mTextFormat;
    FormatTextProperties mLnkFormat;
};

#pragma once

#include "Serializable.h"

// A character style of rich texts: a font, a size, a weight, a slant and a
// colour. Shared styles (the project's) are recognised by their uid; a
// block's local style is a copy kept in the block.
class SmtStyleText : public Serializable
{
    S_OBJECT(SmtStyleText)
public:
    // Margin in pixels between a text and its box when the text sets none.
    static const int DEFAULT_MARGIN_VALUE;

    SmtStyleText();

    QString label() const { return mLabel; }
    void setLabel(const QString &label) { mLabel = label; }
    QString fontFamily() const { return mFontFamily; }
    void setFontFamily(const QString &family) { mFontFamily = family; }
    int fontSize() const { return mFontSize; }
    void setFontSize(int size) { mFontSize = size; }
    bool isBold() const { return mBold; }
    void setBold(bool bold) { mBold = bold; }
    bool isItalic() const { return mItalic; }
    void setItalic(bool italic) { mItalic = italic; }
    // "#rrggbb"; an invalid colour writes none.
    QString color() const { return mColor; }
    void setColor(const QString &color) { mColor = color; }

    // The CSS declarations of the style, each ended by ";". A font family or
    // colour that could leave its declaration is left out.
    QString cssDeclarations() const;

    void sync() override;

private:
    QString mLabel;
    QString mFontFamily;
    int mFontSize = 16;
    bool mBold = false;
    bool mItalic = false;
    QString mColor = QStringLiteral("#000000");
};

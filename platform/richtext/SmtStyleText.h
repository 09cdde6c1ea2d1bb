#pragma once

#include "Serializable.h"
#include "SmtResponsiveValue_Int.h"

// A character style of rich texts: a font, a size, a weight, a slant and a
// colour. The size is one for every screen until it is set for one screen;
// from then on each screen keeps its own. Everything else is the same on
// every screen. Shared styles (the project's) are recognised by their uid; a
// block's local style is a copy kept in the block.
class SmtStyleText : public Serializable
{
    S_OBJECT(SmtStyleText)
public:
    // Margin in pixels between a text and its box when the text sets none.
    static const int DEFAULT_MARGIN_VALUE;
    // Size in pixels of a new style.
    static const int DEFAULT_FONT_SIZE;

    SmtStyleText();

    QString label() const { return mLabel; }
    void setLabel(const QString &label) { mLabel = label; }
    QString fontFamily() const { return mFontFamily; }
    void setFontFamily(const QString &family) { mFontFamily = family; }
    // The size on the screen (a screen key, the width as text).
    int fontSize(const QString &screenKey) const
    {
        return mFontSize.computedValue(screenKey, DEFAULT_FONT_SIZE);
    }
    bool isFontSizePerScreen() const { return mFontSize.isResponsive(); }
    // One size for every screen.
    void setFontSize(int size) { mFontSize.setNoRespValue(size); }
    // The size of that screen alone; each listed screen keeps the size it
    // had. Without a screen, the size of every screen.
    void setScreenFontSize(int size, const QString &screenKey, const QStringList &screenKeys);
    bool isBold() const { return mBold; }
    void setBold(bool bold) { mBold = bold; }
    bool isItalic() const { return mItalic; }
    void setItalic(bool italic) { mItalic = italic; }
    // "#rrggbb"; an invalid colour writes none.
    QString color() const { return mColor; }
    void setColor(const QString &color) { mColor = color; }

    // The CSS declarations of the style, each ended by ";". A font family or
    // colour that could leave its declaration is left out, and so is a size
    // kept per screen, which the rules of each screen carry.
    QString cssDeclarations() const;

    void sync() override;

private:
    QString mLabel;
    QString mFontFamily;
    SmtResponsiveValue_Int mFontSize;
    bool mBold = false;
    bool mItalic = false;
    QString mColor = QStringLiteral("#000000");
};

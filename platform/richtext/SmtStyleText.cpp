/*
 * Holds the defaults of a text style, turns the style into CSS declarations and serializes it.
 * Font family and colour are read without a check of their form; cssDeclarations tests them and
 * leaves out one that does not match its pattern.
 */
#include "SmtStyleText.h"

#include "FontSizes.h"
#include "SContext.h"

#include <QRegularExpression>

const int SmtStyleText::DEFAULT_MARGIN_VALUE = 10;
const int SmtStyleText::DEFAULT_FONT_SIZE = 16;

SmtStyleText::SmtStyleText() : Serializable(true), mFontSize(false, FontSizes::STORED_RANGE)
{
    // Gives a new style a common size of 16, so that lookups do not depend on the default their
    // caller passes.
    mFontSize.setNoRespValue(DEFAULT_FONT_SIZE);
}

void SmtStyleText::setScreenFontSize(int size, const QString &screenKey, const QStringList &screenKeys)
{
    if (screenKey.isEmpty())
        setFontSize(size);
    else
        mFontSize.setScreenValue(size, screenKey, screenKeys, DEFAULT_FONT_SIZE);
}

QString SmtStyleText::cssDeclarations() const
{
    static const QRegularExpression safeFamily(QStringLiteral("^[A-Za-z0-9 _-]+$"));
    // Takes three, six or eight hex digits: "#fff" passes, while "red" or "#fffa" produces no
    // color declaration.
    static const QRegularExpression safeColor(
        QStringLiteral("^#([0-9a-fA-F]{3}|[0-9a-fA-F]{6}|[0-9a-fA-F]{8})$"));
    QString css;
    if (safeFamily.match(mFontFamily).hasMatch())
        css += QStringLiteral("font-family:'%1';").arg(mFontFamily.trimmed());
    const int size = fontSize(QString());
    // Sizes per screen are left out, since a single declaration could carry only one of them.
    if (!isFontSizePerScreen() && size > 0)
        css += QStringLiteral("font-size:%1px;").arg(size);
    // The normal values are written out too; without them the text would inherit bold or italic
    // from a parent element.
    css += mBold ? QStringLiteral("font-weight:bold;") : QStringLiteral("font-weight:normal;");
    css += mItalic ? QStringLiteral("font-style:italic;") : QStringLiteral("font-style:normal;");
    if (safeColor.match(mColor).hasMatch())
        css += QStringLiteral("color:%1;").arg(mColor);
    return css;
}

void SmtStyleText::sync()
{
    Serializable::sync();
    SContext &c = context();
    c.syncName(QStringLiteral("label"), mLabel);
    c.sync(QStringLiteral("font_family"), mFontFamily);
    // "font_size" holds the size for every screen, as texts saved before
    // sizes per screen have it; "font_sizes" the sizes per screen.
    int size = fontSize(QString());
    c.sync(QStringLiteral("font_size"), size, FontSizes::STORED_RANGE);
    // When reading finds "font_sizes", that member decides and the single size read above is
    // dropped; writing stores both.
    if (c.isReading() && !c.hasMember(QStringLiteral("font_sizes")))
        setFontSize(size);
    else
        c.sync(QStringLiteral("font_sizes"), mFontSize);
    c.sync(QStringLiteral("bold"), mBold);
    c.sync(QStringLiteral("italic"), mItalic);
    c.sync(QStringLiteral("color"), mColor);
}

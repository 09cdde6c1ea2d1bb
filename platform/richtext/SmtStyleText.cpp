#include "SmtStyleText.h"

#include "FontSizes.h"
#include "SContext.h"

#include <QRegularExpression>

const int SmtStyleText::DEFAULT_MARGIN_VALUE = 10;

SmtStyleText::SmtStyleText() : Serializable(true) {}

QString SmtStyleText::cssDeclarations() const
{
    static const QRegularExpression safeFamily(QStringLiteral("^[A-Za-z0-9 _-]+$"));
    static const QRegularExpression safeColor(
        QStringLiteral("^#([0-9a-fA-F]{3}|[0-9a-fA-F]{6}|[0-9a-fA-F]{8})$"));
    QString css;
    if (safeFamily.match(mFontFamily).hasMatch())
        css += QStringLiteral("font-family:'%1';").arg(mFontFamily.trimmed());
    if (mFontSize > 0)
        css += QStringLiteral("font-size:%1px;").arg(mFontSize);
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
    c.sync(QStringLiteral("font_size"), mFontSize, FontSizes::RANGE);
    c.sync(QStringLiteral("bold"), mBold);
    c.sync(QStringLiteral("italic"), mItalic);
    c.sync(QStringLiteral("color"), mColor);
}

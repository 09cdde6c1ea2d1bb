/*
 * Describes how a text style is stored, how its class name is formed and which property keys
 * matter for its text, its links and its comparison with a selection.
 */
#include "FormatBlocStyle.h"

#include "HTMLUtils.h"
#include "Registry/GlobalConstants.h"
#include "SContext.h"

FormatBlocStyle::FormatBlocStyle() : Serializable(true) {}

QString FormatBlocStyle::cssClassName() const
{
    // Depends on the uid alone: a new label keeps texts attached, a renewed uid makes another
    // class.
    return GlobalConstants::TEXT_STYLE_PREFIX + HTMLUtils::formatCompliantcssClassName(getUID());
}

QList<int> FormatBlocStyle::textFontKeys()
{
    return {FormatTextProperties::FONT_FAMILY, FormatTextProperties::FONT_SIZE,
            FormatTextProperties::FONT_COLOR,  FormatTextProperties::FONT_WEIGHT,
            FormatTextProperties::FONT_STYLE,  FormatTextProperties::TEXT_DECORATION};
}

QList<int> FormatBlocStyle::linkFontKeys()
{
    return {FormatTextProperties::FONT_WEIGHT, FormatTextProperties::FONT_STYLE,
            FormatTextProperties::TEXT_DECORATION, FormatTextProperties::FONT_COLOR};
}

QList<int> FormatBlocStyle::styleCompareKeys()
{
    // Style and decoration are left out, so a selection that differs only by italics or underline
    // still matches.
    return {FormatTextProperties::FONT_FAMILY, FormatTextProperties::FONT_WEIGHT,
            FormatTextProperties::FONT_SIZE, FormatTextProperties::FONT_COLOR};
}

QStringList FormatBlocStyle::blockTags()
{
    return {QStringLiteral("p"),  QStringLiteral("h1"), QStringLiteral("h2"), QStringLiteral("h3"),
            QStringLiteral("h4"), QStringLiteral("h5"), QStringLiteral("h6")};
}

void FormatBlocStyle::sync()
{
    Serializable::sync();
    // The same calls read and write, so renaming a key would lose that part of existing projects.
    SContext &c = context();
    c.syncName(QStringLiteral("label"), mLabel);
    c.sync(QStringLiteral("default"), mDefault);
    c.sync(QStringLiteral("block_format"), mBlockFormat);
    c.sync(QStringLiteral("text_format"), mTextFormat);
    c.sync(QStringLiteral("lnk_format"), mLnkFormat);
}

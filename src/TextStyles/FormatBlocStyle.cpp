/*
 * Serializes a text style and derives its CSS class from its uid, so that a new label leaves the
 * class unchanged.
 */
#include "FormatBlocStyle.h"

#include "HTMLUtils.h"
#include "Registry/GlobalConstants.h"
#include "SContext.h"

FormatBlocStyle::FormatBlocStyle() : Serializable(true) {}

QString FormatBlocStyle::cssClassName() const
{
    return GlobalConstants::TEXT_STYLE_PREFIX + HTMLUtils::formatCompliantcssClassName(getUID());
}

void FormatBlocStyle::sync()
{
    Serializable::sync();
    SContext &c = context();
    // A renamed key would no longer find its value in projects already saved.
    c.sync(QStringLiteral("label"), mLabel);
    c.sync(QStringLiteral("default"), mDefault);
    c.sync(QStringLiteral("block_format"), mBlockFormat);
    c.sync(QStringLiteral("text_format"), mTextFormat);
    c.sync(QStringLiteral("lnk_format"), mLnkFormat);
}

#pragma once

#include "SmtBaseWebFontDatas.h"

#include <QStringList>

// A web font of the font catalogue: a family and the variants the site loads.
class WebFont_GFont_Datas : public SmtBaseWebFontDatas
{
    S_OBJECT(WebFont_GFont_Datas)
public:
    // Start of the font keys that name catalogue web fonts.
    static const QString PREFIX_GFONT;
    // The variant of the normal weight and style.
    static const QString regularVariantKey;

    WebFont_GFont_Datas() = default;
    WebFont_GFont_Datas(const QString &name, const QStringList &variants);

    QStringList variantFonts() const { return mVariants; }
    void setVariantFonts(const QStringList &variants) { mVariants = variants; }

    void sync() override;

private:
    QStringList mVariants;
};

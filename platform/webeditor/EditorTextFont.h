#pragma once

#include "Serializable.h"

#include <QStringList>

// A font family offered by the text editor, with the variants it can use.
class EditorTextFont : public Serializable
{
    S_OBJECT(EditorTextFont)
public:
    enum TypeFont {
        // A common family listed by name.
        FONT_STANDARD = 1,
        // A web font loaded by the page.
        FONT_WEB = 2
    };

    explicit EditorTextFont(TypeFont type = FONT_STANDARD, const QString &name = QString(),
                            const QStringList &variants = QStringList());

    TypeFont typeFont() const { return TypeFont(mType); }
    QString name() const { return mName; }
    QStringList variantFonts() const { return mVariants; }
    void setVariantFonts(const QStringList &variants) { mVariants = variants; }

    void sync() override;

private:
    int mType;
    QString mName;
    QStringList mVariants;
};

#pragma once

#include "Serializable.h"
#include "SmartList.h"
#include "SmtBaseWebFontDatas.h"

// The web fonts of a project, in the order they were added. Owns its fonts;
// copies are deep.
class SmtWebfontContainer : public Serializable
{
    S_OBJECT(SmtWebfontContainer)
public:
    SmtWebfontContainer() = default;
    SmtWebfontContainer(const SmtWebfontContainer &other);
    SmtWebfontContainer &operator=(const SmtWebfontContainer &other);

    // Appends the font; the container takes ownership.
    void insert(SmtBaseWebFontDatas *font) { mFonts.append(font); }
    const QList<SmtBaseWebFontDatas *> &fonts() const { return mFonts.toList(); }
    bool isEmpty() const { return mFonts.isEmpty(); }

    void sync() override;

private:
    SmartList<SmtBaseWebFontDatas> mFonts;
};

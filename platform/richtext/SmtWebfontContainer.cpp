/*
 * Copies and syncs a project's list of web fonts.
 */
#include "SmtWebfontContainer.h"

#include "SContext.h"

SmtWebfontContainer::SmtWebfontContainer(const SmtWebfontContainer &other) : Serializable(other)
{
    mFonts.appendNewList(other.mFonts);
}

SmtWebfontContainer &SmtWebfontContainer::operator=(const SmtWebfontContainer &other)
{
    // Without this return, clear would empty the very list about to be copied.
    if (this == &other)
        return *this;
    Serializable::operator=(other);
    mFonts.clear();
    mFonts.appendNewList(other.mFonts);
    return *this;
}

void SmtWebfontContainer::sync()
{
    Serializable::sync();
    context().sync(QStringLiteral("fonts"), mFonts);
}

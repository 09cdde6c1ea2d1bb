/*
 * Looks up, changes and serializes a text kept once per language. Lookups through toPlainText and
 * find leave the map untouched, while setPlainText creates the language's record on first use, so
 * that language is listed as held from then on, even if the text is empty.
 */
#include "SmtMultiLangTextItem.h"

#include "SContext.h"

#include <QCoreApplication>

SmtMultiLangTextItem::SmtMultiLangTextItem(int autoTranslateOption)
    : mAutoTranslateOption(autoTranslateOption)
{}

QString SmtMultiLangTextItem::autoTrLabel(int option)
{
    // Option 2 shares the default branch with every other number, so a stored 7 is labelled as
    // never translated too.
    switch (option) {
    case 0:
        return QCoreApplication::translate("SmtMultiLangTextItem",
                                           "Automatic translation as the project sets it");
    case 1:
        return QCoreApplication::translate("SmtMultiLangTextItem", "Always translated automatically");
    default:
        return QCoreApplication::translate("SmtMultiLangTextItem", "Never translated automatically");
    }
}

QString SmtMultiLangTextItem::toPlainText(const QString &lang) const
{
    const auto it = mTexts.constFind(lang);
    return it == mTexts.cend() ? QString() : it->toPlainText();
}

const SmtTextTranslatableItem *SmtMultiLangTextItem::find(const QString &lang) const
{
    const auto it = mTexts.constFind(lang);
    return it == mTexts.cend() ? nullptr : &it.value();
}

void SmtMultiLangTextItem::setPlainText(const QString &lang, const QString &text)
{
    mTexts[lang].setPlainText(text);
}

void SmtMultiLangTextItem::limitToNameLength(const SContext &context)
{
    // Iterates by reference so that the cut reaches the stored records; a text is written back
    // only when limitName returns true.
    for (SmtTextTranslatableItem &text : mTexts) {
        QString name = text.toPlainText();
        if (context.limitName(name))
            text.setPlainText(name);
    }
}

void SmtMultiLangTextItem::sync()
{
    Serializable::sync();
    SContext &c = context();
    c.sync(QStringLiteral("texts"), mTexts);
    c.sync(QStringLiteral("auto_tr"), mAutoTranslateOption);
    c.sync(QStringLiteral("options"), mOptions);
}

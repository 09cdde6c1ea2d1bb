/*
 * Gives the component readers their common sequence: read remembers the page and its focused
 * element, lets the kind fill its components, then hands them out. The accessors go through the
 * remembered page, so focusElement has to run before any of them. Queries are relative to the
 * document's focus, which is why refocus follows each step that may have moved it.
 */
#include "VrelkDataBaseComponent.h"

#include "DatasMultiPart/DataItemBase.h"
#include "DatasMultiPart/DatasMultilingual/DatasMultilingualComp.h"
#include "MIGRATION_PROJETCS/ZQ4/MapBasePageZq4.h"
#include "MIGRATION_PROJETCS/ZQ4/MigrationZq4MainProcess.h"
#include "MIGRATION_PROJETCS/ZQ4/Zq4ProjectReader.h"

QList<DataSerializableItem *> VrelkDataBaseComponent::read(MapBasePageZq4 &page)
{
    readElement(page);
    // Asked for after the reading, since a kind may create components while it reads, as the
    // contact form does.
    return components();
}

void VrelkDataBaseComponent::focusElement(MapBasePageZq4 &page)
{
    mPage = &page;
    // The query "." yields the focused element itself, kept so that refocus can return to it; with
    // no result the item is a default one.
    mItem = xml().items(QStringLiteral(".")).value(0);
}

void VrelkDataBaseComponent::readElement(MapBasePageZq4 &page)
{
    focusElement(page);
    const QPointF pos = xml().pointValue(QStringLiteral("./geometry/pos"));
    const QSizeF size = xml().sizeValue(QStringLiteral("./geometry/size"));
    const int rotation = xml().intValue(QStringLiteral("./geometry/rot"));
    const int z = xml().intValue(QStringLiteral("./geometry/z"));
    const QStringList hidden = xml().stringListValue(QStringLiteral("./hidden_langs"));
    refocus();
    // Reaches the components that exist at this point; one a kind makes later has to be placed by
    // that kind.
    for (DataSerializableItem *component : components()) {
        auto *item = dynamic_cast<DataItemBase *>(component);
        if (!item)
            continue;
        page.placeComponent(*item, QRectF(pos, size), rotation);
        for (const LangKey &language : languageKeys()) {
            // Case is ignored, so "FR" in the page hides the language "fr".
            if (!hidden.contains(language.code(), Qt::CaseInsensitive))
                continue;
            // A new component has no record per language yet: the hidden
            // ones get theirs.
            if (auto *record = dynamic_cast<DatasMultilingualComp *>(
                    item->multilingualData(LangKey(language.code(), true))))
                record->setVisibleInLanguage(false);
        }
        item->setZ(z);
    }
    refocus();
}

void VrelkDataBaseComponent::readLanguageObjects()
{
    refocus();
    for (const QXmlItem &object : xml().items(QStringLiteral("./lang_datas/OBJECT"))) {
        xml().setFocus(object);
        QString code = xml().stringValue(QStringLiteral("./lang"));
        if (page().acceptLanguage(code)) {
            // Focused again after acceptLanguage, so that readLanguageObject finds the focus on
            // its object whatever the page did with it.
            xml().setFocus(object);
            readLanguageObject(LangKey(code));
        }
        refocus();
    }
    refocus();
}

void VrelkDataBaseComponent::refocus()
{
    xml().setFocus(mItem);
}

MigrationXmlDocument &VrelkDataBaseComponent::xml() const
{
    return mPage->xml();
}

MigrationZq4MainProcess *VrelkDataBaseComponent::process() const
{
    return mPage->process();
}

Project *VrelkDataBaseComponent::project() const
{
    return mPage->project();
}

QList<LangKey> VrelkDataBaseComponent::languageKeys() const
{
    return mPage->languageKeys();
}

ScreenResponsive VrelkDataBaseComponent::firstWorkScreen() const
{
    return mPage->firstWorkScreen();
}

ScreenKey &VrelkDataBaseComponent::screenKey() const
{
    return mPage->screenKey();
}

QList<ScreenResponsive> VrelkDataBaseComponent::workScreens() const
{
    return mPage->projectReader()->workScreens();
}

void VrelkDataBaseComponent::addPageWarning(const QString &message) const
{
    // Both texts go into one arg call, so a percent sign followed by a digit in the file name is
    // not taken for a placeholder.
    process()->addWarning(QStringLiteral("%1: %2").arg(mPage->fileName(), message));
}

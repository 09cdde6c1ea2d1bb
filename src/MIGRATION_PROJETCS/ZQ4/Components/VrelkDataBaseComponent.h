#pragma once

#include "DatasMultiPart/LangKey.h"
#include "MIGRATION_PROJETCS/ZQ4/Zq4ComponentReader.h"

#include <QXmlItem>

class MigrationXmlDocument;
class MigrationZq4MainProcess;
class Project;
class ScreenKey;
class ScreenResponsive;

// Base of the readers of old component elements: reads what every kind
// has (the rectangle and angle on the first working screen, the stacking
// order, the languages in which it is hidden) into each new component the
// kind makes, and walks the per-language objects for the kinds that have
// some. The page reader outlives the reader.
class VrelkDataBaseComponent : public Zq4ComponentReader
{
public:
    // Reads the element the page reader focuses on and hands out the new
    // components, owned by this reader.
    QList<DataSerializableItem *> read(MapBasePageZq4 &page) final;

protected:
    // Reads the element; every kind calls the base first.
    virtual void readElement(MapBasePageZq4 &page);
    // Reads one accepted language object, the focus on it; nothing in the base.
    virtual void readLanguageObject(const LangKey &key) {}
    // The new components, in page order.
    virtual QList<DataSerializableItem *> components() = 0;

    // Makes the element the page reader focuses on the component's element,
    // without reading it; readElement starts with it.
    void focusElement(MapBasePageZq4 &page);
    // Calls readLanguageObject for each language object of the element that
    // the page accepts.
    void readLanguageObjects();
    // Focuses the queries on the component's element again.
    void refocus();

    MapBasePageZq4 &page() const { return *mPage; }
    MigrationXmlDocument &xml() const;
    MigrationZq4MainProcess *process() const;
    Project *project() const;
    QList<LangKey> languageKeys() const;
    ScreenResponsive firstWorkScreen() const;
    ScreenKey &screenKey() const;
    // The project's working screens.
    QList<ScreenResponsive> workScreens() const;
    // A warning of the migration naming the page being read.
    void addPageWarning(const QString &message) const;

private:
    MapBasePageZq4 *mPage = nullptr;
    QXmlItem mItem;
};

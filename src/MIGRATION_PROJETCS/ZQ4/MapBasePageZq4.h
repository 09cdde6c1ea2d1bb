#pragma once

#include "DatasMultiPart/LangKey.h"
#include "DatasMultiPart/ScreenKey.h"
#include "MigrationXmlDocument.h"

class BasePageData;
class DataItemBase;
class MigrationZq4MainProcess;
class Project;
class Zq4ProjectReader;

// Reads one old page or template file into a new document and inserts it
// into the new project: what pages and templates share (components, the
// pages' texts per language) lies here, the rest in the two readers.
class MapBasePageZq4
{
public:
    explicit MapBasePageZq4(Zq4ProjectReader *projectReader);
    virtual ~MapBasePageZq4() = default;
    MapBasePageZq4(const MapBasePageZq4 &) = delete;
    MapBasePageZq4 &operator=(const MapBasePageZq4 &) = delete;

    // The document being filled.
    virtual BasePageData *document() = 0;
    // Reads the file of the web-pages folder and inserts its document.
    virtual void read(const QString &fileName) = 0;

    // Opens the file of the web-pages folder; error tells why it cannot be read.
    bool open(const QString &fileName, QString *error);
    // The name of the file opened last.
    QString fileName() const { return mFileName; }
    bool readComponents();
    // Whether an element of the language applies to this page, and under
    // which code: a multilingual page of a multilingual project takes the
    // elements in one of the project's languages, any other page those
    // without one, under the project's first language.
    bool acceptLanguage(QString &code) const;
    // One key per active language, none created when missing.
    QList<LangKey> languageKeys() const;
    ScreenResponsive firstWorkScreen() const;
    ScreenKey &screenKey();
    // Gives the component, on the first working screen, the old rectangle
    // (top-left corner and size; a negative length takes the component's
    // minimum) turned by rotation. A rectangle that leaves the page (the
    // screen's width by the highest page a user can make) is brought onto
    // it as a handle drag would bring it, and the page warns once.
    void placeComponent(DataItemBase &component, const QRectF &oldRect, int rotation);
    // Gives the document the uid the file name was given and creates the
    // page or template from it.
    void insertIntoProject(const QString &fileName);

    MigrationXmlDocument &xml() { return mDocument; }
    Zq4ProjectReader *projectReader() const { return mProjectReader; }
    MigrationZq4MainProcess *process() const;
    Project *project() const;

private:
    void readComponent(const QXmlItem &item);

    MigrationXmlDocument mDocument;
    QString mFileName;
    Zq4ProjectReader *mProjectReader;
    ScreenKey mScreenKey;
    bool mMultilingualPage = false;
    bool mPlacedOnPage = false;
};

/*
 * Turns what old pages and templates have in common into the content of a new document, then hands
 * that document to the project. The old file has to be opened first, because every value is
 * queried from the one XML document kept here. readComponents asks a reader for each component
 * element, appends clones of what it delivers, and then adds the texts per language.
 * placeComponent converts old rectangles into new geometry and remembers whether one had to be
 * moved, which readComponents reports at its end. insertIntoProject comes last, since it writes
 * out the document as it stands at that moment.
 */
#include "MapBasePageZq4.h"

#include "DatasMultiPart/DataSerializableItem.h"
#include "DatasMultiPart/DatasResponsive/DataResponsiveComp.h"
#include "DatasMultiPart/PageBounds.h"
#include "DatasMultiPart/PageData.h"
#include "DatasMultiPart/PageResponsiveData.h"
#include "MigrationZq4MainProcess.h"
#include "Project/Languages/ProjectLangSettings.h"
#include "Project/Project.h"
#include "Zq4ComponentReader.h"
#include "Zq4ProjectReader.h"

#include <QTransform>

#include <memory>

namespace {

// Unlike QRectF::contains, a rectangle without width or height may lie inside.
bool liesInside(const QRectF &rect, const QRectF &page)
{
    // Touching edges count as inside: on a page 1000 wide, a rectangle whose right edge is exactly
    // 1000 stays where it is.
    return rect.left() >= page.left() && rect.top() >= page.top() && rect.right() <= page.right() &&
           rect.bottom() <= page.bottom();
}

} // namespace

MapBasePageZq4::MapBasePageZq4(Zq4ProjectReader *projectReader)
    : mProjectReader(projectReader), mScreenKey(ScreenResponsive(), true)
{}

MigrationZq4MainProcess *MapBasePageZq4::process() const
{
    return mProjectReader->process();
}

Project *MapBasePageZq4::project() const
{
    return mProjectReader->project();
}

bool MapBasePageZq4::open(const QString &fileName, QString *error)
{
    mFileName = fileName;
    return process()->openSourceFile(mDocument, MigrationZq4MainProcess::PAGES_FOLDER + fileName, error);
}

bool MapBasePageZq4::readComponents()
{
    // Read before any component, because acceptLanguage depends on this flag.
    mMultilingualPage = mDocument.boolValue(QStringLiteral("web_page/multilanguage/multilanguage_support"));
    for (const QXmlItem &item : mDocument.items(QStringLiteral("web_page/components/OBJECT"))) {
        // An interruption is not reported as a failure here; the process keeps the request, and
        // fillProject gives up on it after the reading.
        if (process()->checkInterruption())
            return true;
        readComponent(item);
    }
    if (mPlacedOnPage)
        process()->addWarning(
            MigrationZq4MainProcess::tr("%1: components beyond the page were brought onto it.")
                .arg(mFileName));
    // Null when the document is no PageData; the loop below then skips each element.
    auto *page = dynamic_cast<PageData *>(document());
    for (const QXmlItem &item : mDocument.items(QStringLiteral("web_page/lang_dependant_data/OBJECT"))) {
        mDocument.setFocus(item);
        QString code = mDocument.stringValue(QStringLiteral("./lang"));
        // acceptLanguage may replace the code: an accepted element without a language is stored
        // below under the first active one.
        if (!page || !acceptLanguage(code))
            continue;
        page->properties().metaTitle().setPlainText(code,
                                                    mDocument.stringValue(QStringLiteral("./web_title")));
        page->properties().metaDescription().setPlainText(
            code, mDocument.stringValue(QStringLiteral("./web_description")));
    }
    return true;
}

void MapBasePageZq4::readComponent(const QXmlItem &item)
{
    mDocument.setFocus(item);
    // The path "./" becomes ".//fn:string(@type)", which also yields texts for the nodes below the
    // element. stringValue takes the first result, and that is the element's own type.
    const std::unique_ptr<Zq4ComponentReader> reader =
        Zq4ComponentReader::create(mDocument.stringValue(QStringLiteral("./"), QStringLiteral("type")));
    if (!reader)
        return;
    // Only what a component writes survives the copy.
    for (DataSerializableItem *component : reader->read(*this)) {
        // The pointer keeps the clone until the cast has succeeded; a clone that is no
        // DataSerializableItem is deleted here instead of being appended.
        std::unique_ptr<Serializable> copy(component->slowClone());
        if (auto *copied = dynamic_cast<DataSerializableItem *>(copy.get())) {
            copy.release();
            document()->items().append(copied);
        }
    }
}

// With the project languages "fr" and "en", a multilingual page accepts "en" and refuses "de" and
// an empty code. Any other page refuses "en" and accepts the empty code, changing it to "fr". The
// code is left alone in all other cases.
bool MapBasePageZq4::acceptLanguage(QString &code) const
{
    if (mProjectReader->isMultilingual() && mMultilingualPage)
        return !code.isEmpty() && project()->langSettings().indexOf(code) >= 0;
    if (!code.isEmpty())
        return false;
    const QStringList codes = project()->langSettings().activeLanguageCodes();
    code = codes.value(0);
    return true;
}

QList<LangKey> MapBasePageZq4::languageKeys() const
{
    QList<LangKey> keys;
    for (const QString &code : project()->langSettings().activeLanguageCodes())
        keys.append(LangKey(code, false));
    return keys;
}

ScreenResponsive MapBasePageZq4::firstWorkScreen() const
{
    const QList<ScreenResponsive> screens = mProjectReader->workScreens();
    return screens.isEmpty() ? ScreenResponsive() : screens.first();
}

ScreenKey &MapBasePageZq4::screenKey()
{
    // Set anew on each call, because callers get a reference to the shared member and could have
    // left another screen in it.
    mScreenKey.setScreen(firstWorkScreen());
    return mScreenKey;
}

void MapBasePageZq4::placeComponent(DataItemBase &component, const QRectF &oldRect, int rotation)
{
    DataResponsiveComp *record = component.responsiveComp(screenKey());
    if (!record)
        return;
    const QRectF page(0, 0, firstWorkScreen().width(), PageResponsiveData::MAX_PAGE_HEIGHT);
    // Farther than this a rectangle is off the page whatever its size: old
    // numbers are bounded to it before they are rounded or added.
    const double far = page.width() + page.height();
    const QRectF rect(qBound(-far, oldRect.x(), far), qBound(-far, oldRect.y(), far),
                      qBound(0.0, oldRect.width(), far), qBound(0.0, oldRect.height(), far));
    const QSizeF minimum = component.minimumSize();
    // The sign is tested on the old rectangle, because the bounded one has already turned a
    // negative length into 0.
    QSize size(qRound(oldRect.width() < 0 ? minimum.width() : rect.width()),
               qRound(oldRect.height() < 0 ? minimum.height() : rect.height()));
    // The old position is the top left corner, the new one the centre.
    QPointF centre = rect.center();
    // The rectangle around the turned shape is what has to fit: 100 by 50 turned by 90 degrees
    // takes up 50 by 100. It is turned about the origin first and then moved to the real centre.
    QRectF turned = QTransform().rotate(rotation).mapRect(QRectF(QPointF(0, 0), rect.size()));
    turned.moveCenter(centre);
    if (!liesInside(turned, page)) {
        size = PageBounds::fitSize(size, page, rotation, minimum, size.width(), size.height(), centre);
        mPlacedOnPage = true;
    }
    record->geometry().setPos(centre);
    record->geometry().setSize(size);
    record->geometry().setRotation(rotation);
}

void MapBasePageZq4::insertIntoProject(const QString &fileName)
{
    const QString uid = process()->pageUid(fileName);
    // The uid must be set before toString below, so that the text and the uid passed beside it
    // agree.
    document()->forceUID(uid);
    document()->beforeSaveItems(project());
    // The project binds the inputs read with a form to the inserted form,
    // cuts the names read too long and fits the numbers into their fields.
    if (!project()->insertPageFromXml(document()->toString(), uid))
        process()->addWarning(
            MigrationZq4MainProcess::tr("%1 could not be added to the project.").arg(fileName));
}

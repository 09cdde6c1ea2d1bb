#pragma once

// The synthetic project of the benchmarks: 500 pages of 40 components (3 work
// screens, 2 languages), written once into a temporary folder. The
// components are the application's own kinds, made as the palette makes
// them (their default content, then placed on every screen as a drop
// places them): eight times a picture, two smart texts of a few styled
// paragraphs, a classic text and a colour zone; on every tenth page the
// last colour zone is a gallery of 6 pictures instead. The pictures are 10
// distinct 3000 x 2000 JPEGs imported into the project and shared by the
// pages; the galleries show 6 of them.
#include "ComponentItems/ClassicComponents/Text/DataItemSmartText.h"
#include "ComponentItems/ClassicComponents/Text/DataItemText.h"
#include "ComponentItems/ClassicComponents/Text/DataMultiLingualText.h"
#include "ComponentItems/Gallery/DataItemGallery.h"
#include "ComponentItems/Image/DataItemImage.h"
#include "ComponentItems/ImageCollection/DataItemSlideshowEntry.h"
#include "DatasMultiPart/InsertionContext.h"
#include "DatasMultiPart/PageData.h"
#include "Photograph.h"
#include "Project/ImageParametersAppSettings.h"
#include "Project/Languages/ProjectLangSettingsEntry.h"
#include "Project/Project.h"
#include "Project/ProjectData.h"
#include "ResourceHandlers/ReferentielFiles/ReferentielResourcesHandler.h"
#include "WebSynchronization/BaseSynchronizableObject.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace {

const int PAGES = 500;
const int COMPONENTS = 40;
const int PICTURES = 10;
const int GALLERY_PICTURES = 6;
const QSize PICTURE_SIZE(3000, 2000);
const QStringList SCREENS = {"1024", "768", "320"};
const QStringList LANGUAGES = {"en", "fr"};
// The kinds of one group of components, in page order; a page holds
// COMPONENTS / GROUP.size() groups.
const QStringList GROUP = {"DataItemImage", "DataItemSmartText", "DataItemSmartText", "DataItemText",
                           "DataItemColor"};

// One paragraph of a text: plain text, a strong part, plain text, an
// emphasised part and plain text.
struct Paragraph
{
    QString before;
    QString strong;
    QString middle;
    QString emphasis;
    QString after;
};

// The paragraphs of a text component of a page in the language.
QList<Paragraph> paragraphsOf(int page, int component, const QString &code)
{
    QList<Paragraph> paragraphs;
    const int count = component % 2 == 0 ? 3 : 2;
    for (int p = 0; p < count; ++p) {
        paragraphs.append({QStringLiteral("Paragraph %1 of text %2 on page %3 (%4) tells the visitor about ")
                               .arg(p + 1)
                               .arg(component)
                               .arg(page)
                               .arg(code),
                           QStringLiteral("our opening hours"),
                           QStringLiteral(", the prices of the season and "),
                           QStringLiteral("the team that welcomes them"),
                           QStringLiteral(", with a few more words to make a sentence of usual length.")});
    }
    return paragraphs;
}

// The paragraph as a stored rich-text fragment.
QString fragmentOf(const Paragraph &paragraph)
{
    return QStringLiteral("<p>") + paragraph.before + QStringLiteral("<strong>") + paragraph.strong +
           QStringLiteral("</strong>") + paragraph.middle + QStringLiteral("<em>") + paragraph.emphasis +
           QStringLiteral("</em>") + paragraph.after + QStringLiteral("</p>");
}

// The picture a picture component of a page shows, and the first picture
// of a page's gallery.
int pictureOf(int page, int component)
{
    return (page + component) % PICTURES;
}

// A new component of the kind as the palette makes it: its default content
// when the kind has one; null when the kind or its content is unknown.
DataItemBase *paletteComponent(const QString &className)
{
    std::unique_ptr<Serializable> object(Serializable::newInstance(className));
    auto *component = dynamic_cast<DataItemBase *>(object.get());
    if (!component)
        return nullptr;
    const QByteArray content = component->defaultContent(LangKey(LANGUAGES.first()));
    if (!content.isEmpty()) {
        object.reset(Serializable::newInstanceFromString(QString::fromUtf8(content)));
        component = dynamic_cast<DataItemBase *>(object.get());
        if (!component)
            return nullptr;
    }
    object.release();
    return component;
}

// The component dropped on the page at the position on every screen.
void dropOnEveryScreen(DataItemBase *component, Project *project, BasePageData *page, const QPointF &pos)
{
    for (const QString &screen : SCREENS) {
        InsertionContext context(InsertionMode::Drop, project, nullptr);
        context.setScreen(ScreenResponsive(screen));
        context.setLangCode(LANGUAGES.first());
        context.setCurrentPageData(page);
        context.setCursorPos(pos);
        component->prepareInsertion(context);
    }
}

// Made once; when a step fails, error tells which and the benchmarks that
// need the project skip with it.
struct SyntheticProject
{
    SyntheticProject()
    {
        if (!build())
            qWarning("the synthetic project was not made: %s", qUtf8Printable(error));
    }

    bool fail(const QString &why)
    {
        error = why;
        return false;
    }

    bool build()
    {
        folder = dir.path() + QLatin1Char('/');
        ProjectData document;
        document.respScreenSettings().mix().setFormats({"lg", "sm", "xs"});
        for (const QString &code : LANGUAGES)
            document.langSettings().addEntry(ProjectLangSettingsEntry(code));
        document.langSettings().setMultilangEnabled(true);
        document.write(folder + Project::projectFileName());
        QDir().mkpath(folder + QStringLiteral("pages"));
        {
            // The first load adds the homepage and the templates, and saves
            // them; the pages written beside are read by the next load.
            Project project(nullptr, folder);
            QString why;
            if (!project.load(&why))
                return fail(QStringLiteral("cannot load the synthetic project: ") + why);
            if (!importPictures(&project))
                return false;
            for (int p = 0; p < PAGES; ++p) {
                PageData page;
                page.setLabel(QStringLiteral("Page %1").arg(p));
                if (!fillPage(&project, &page, p))
                    return false;
                pageUids.append(page.getUID());
                // The steps of the application's page save: the components'
                // picture usages follow their pictures and sizes, and the
                // page gets the update uid its generation is keyed on.
                page.beforeSaveItems(&project);
                page.beforeSaveExplore();
                setNewUpdateUuid(&page.syncInstance());
                if (!page.write(folder + QStringLiteral("pages/") + page.getUID() + QStringLiteral(".xml")))
                    return fail(QStringLiteral("cannot write a page of the synthetic project"));
            }
            // Closed without the purge of a closing project, which would
            // find the pictures used by no page it holds.
            const bool saved = project.save(&why);
            project.closeWithoutSaving();
            if (!saved)
                return fail(QStringLiteral("cannot save the synthetic project: ") + why);
        }
        for (const QString &sub : {QStringLiteral("pages/"), QStringLiteral("templates/")}) {
            for (const QFileInfo &file :
                 QDir(folder + sub).entryInfoList({"*.xml"}, QDir::Files, QDir::Name)) {
                QFile in(file.filePath());
                in.open(QIODevice::ReadOnly);
                files.append({file.filePath(), in.readAll()});
            }
        }
        return true;
    }

    // Draws the pictures and imports them as the resource import does.
    bool importPictures(Project *project)
    {
        for (int i = 0; i < PICTURES; ++i) {
            const QString path = sources.filePath(QStringLiteral("photograph-%1.jpg").arg(i));
            if (!drawPhotograph(PICTURE_SIZE, quint32(i + 1)).save(path, "JPEG", 90))
                return fail(QStringLiteral("cannot write a picture"));
            picturePaths.append(path);
            const ResourceAddedStatus added =
                project->resourcesHandler()->add(1, path, ImageParametersAppSettings());
            if (!added.isSuccess())
                return fail(QStringLiteral("cannot import a picture into the synthetic project"));
            pictureUids.append(added.uid());
        }
        if (!project->resourcesHandler()->save())
            return fail(QStringLiteral("cannot write the resources of the synthetic project"));
        return true;
    }

    bool fillPage(Project *project, PageData *page, int pageIndex)
    {
        for (int c = 0; c < COMPONENTS; ++c) {
            const bool gallery = pageIndex % 10 == 0 && c == COMPONENTS - 1;
            const QString kind = gallery ? QStringLiteral("DataItemGallery") : GROUP.at(c % GROUP.size());
            DataItemBase *component = paletteComponent(kind);
            if (!component)
                return fail(QStringLiteral("no component of the kind ") + kind);
            page->items().append(component);
            if (!fillComponent(project, component, pageIndex, c))
                return false;
            const int group = c / GROUP.size();
            const int slot = c % GROUP.size();
            dropOnEveryScreen(component, project, page,
                              QPointF(200 + (slot % 2) * 400, 150 + group * 700 + slot * 120));
        }
        return true;
    }

    bool fillComponent(Project *project, DataItemBase *component, int page, int index)
    {
        if (auto *image = dynamic_cast<DataItemImage *>(component)) {
            image->image().setUuidRes(pictureUids.at(pictureOf(page, index)));
        } else if (auto *smart = dynamic_cast<DataItemSmartText *>(component)) {
            SmtTextContainerData &text = smart->textContainer();
            text.blocks().clear();
            for (int p = 0; p < paragraphsOf(page, index, LANGUAGES.first()).size(); ++p) {
                SmtTextBlockData block;
                for (const QString &code : LANGUAGES)
                    block.getForceLangDatas(code).setHtml(fragmentOf(paragraphsOf(page, index, code).at(p)));
                text.appendBlock(block);
            }
        } else if (auto *classic = dynamic_cast<DataItemText *>(component)) {
            for (const QString &code : LANGUAGES) {
                QString html;
                for (const Paragraph &paragraph : paragraphsOf(page, index, code))
                    html += fragmentOf(paragraph);
                classic->multilingualText(LangKey(code))->setHtml(html);
            }
        } else if (auto *gallery = dynamic_cast<DataItemGallery *>(component)) {
            const QString photos = project->subFolderPath(Project::FOLDER_PHOTOS) + gallery->collectionUuid();
            QDir().mkpath(photos);
            for (int i = 0; i < GALLERY_PICTURES; ++i) {
                DataItemSlideshowEntry entry;
                entry.ensureUuid();
                if (!QFile::copy(picturePaths.at((pictureOf(page, index) + i) % PICTURES),
                                 entry.sourcePicturePath(project, gallery->collectionUuid())))
                    return fail(QStringLiteral("cannot copy a gallery picture"));
                gallery->source().entries().append(entry);
            }
        }
        return true;
    }

    QTemporaryDir dir;
    QTemporaryDir sources;
    QString folder;
    QStringList picturePaths;
    QStringList pictureUids;
    // The uids of the pages, in page order.
    QStringList pageUids;
    QList<QPair<QString, QByteArray>> files;
    // Why the project could not be made; empty when it was.
    QString error;
};

SyntheticProject &synthetic()
{
    static SyntheticProject project;
    return project;
}

} // namespace

#pragma once

#include "../pictures/PictureTools.h"
#include "ComponentItems/Image/DataItemImage.h"
#include "LocalSite.h"
#include "Project/Languages/ProjectLangSettings.h"
#include "Project/Page.h"
#include "Registry/GlobalConstants.h"
#include "WebSynchronization/GenerationPage/ComponentGenerationContext.h"
#include "WebSynchronization/GenerationPage/GenerationPageLangContext.h"
#include "WebSynchronization/GenerationPage/ItemGenerationContext.h"
#include "WebSynchronization/SynchronizationProjectContext.h"

#include <memory>

// The project's work screens become the screens of the keys, without
// virtual screens.
inline void setWorkScreens(Project *project, const QStringList &screens)
{
    ProjectResponsiveSettings &settings = project->projectData().respScreenSettings();
    settings.setVirtualScreens({});
    settings.mix().setFormats({GlobalConstants::CUSTOM_SCREEN_FORMAT});
    QList<ScreenResponsive> list;
    for (const QString &key : screens)
        list << ScreenResponsive(key);
    settings.mix().setCustomScreens(list);
}

// A new image of the home page showing the picture, with one box per screen
// ("key" -> rectangle); the page is to be saved.
inline DataItemImage *placeImage(Project *project, const QString &uid, const QMap<QString, QRect> &boxes)
{
    auto *image = new DataItemImage;
    image->image().setUuidRes(uid);
    for (auto it = boxes.begin(); it != boxes.end(); ++it) {
        DataResponsiveComp *record = image->responsiveComp(ScreenKey(ScreenResponsive(it.key())));
        record->geometry().setSize(it.value().size());
        record->geometry().setPos(QRectF(it.value()).center());
    }
    project->homePage()->pageData()->items().append(image);
    project->homePage()->setModified();
    return image;
}

// The generation bench's fixture project with the work screens given and no
// virtual screen, pictures imported as the resource import imports them and
// image components placed on the home page.
class ImageSite : public LocalSite
{
public:
    // The hook, when given, changes the project's folder before the project
    // is opened (LocalSite).
    explicit ImageSite(const QStringList &screens,
                       const std::function<bool(const QString &folder)> &beforeOpening = {})
        : LocalSite(beforeOpening)
    {
        if (project)
            setWorkScreens(project.get(), screens);
    }

    // Imports the fixture picture of tests/data/pictures under the name; its uid.
    QString import(const QString &fixture, const QString &name)
    {
        const QString path = mSources.filePath(name);
        if (!QFile::copy(picturePath(fixture), path))
            return QString();
        return importResource(path, RefResourceFileEntry::TYPE_IMAGE);
    }

    // A new image of the home page (placeImage).
    DataItemImage *place(const QString &uid, const QMap<QString, QRect> &boxes)
    {
        return placeImage(project.get(), uid, boxes);
    }

    // What saving the page does to its components' picture usages.
    void prepareSave() { project->homePage()->prepareItemsForSave(); }

    // One component written for a run of the type, in the language, as the
    // page writer writes it.
    struct Written
    {
        QString html;
        ItemGenerationContext *item;
    };
    class Generation
    {
    public:
        // Writes the page given, else the home page.
        Generation(Project *project, int type, const QString &lang, BasePage *page = nullptr)
            : mLanguage(project->langSettings(), lang)
        {
            mSync.setGenerationType(type);
            mSync.setProject(project);
            mSync.screenList().build(project);
            mComponents = std::make_unique<ComponentGenerationContext>(
                &mSync, page ? page : project->homePage(), mLanguage);
            mItem = std::make_unique<ItemGenerationContext>(mComponents.get());
        }
        ItemGenerationContext &item() { return *mItem; }
        ComponentGenerationContext &components() { return *mComponents; }
        // The declarations of the component's plain block (state 1: hover)
        // on the screen, or of the nested rule of the sub-selector there.
        QString screenCss(const QString &screen, const QString &nested = QString(), int state = 0)
        {
            return blockCss(mItem->screenCss()[ScreenResponsive(screen)].block(state), nested);
        }
        // The same for the component's block of every screen.
        QString globalCss(const QString &nested = QString(), int state = 0)
        {
            return blockCss(mItem->globalBlocks().block(state), nested);
        }

    private:
        static QString blockCss(CssBlock *block, const QString &nested)
        {
            if (nested.isEmpty())
                return block->declarations();
            QString text;
            QTextStream stream(&text);
            block->writeNested(stream, QStringLiteral("S"), QString());
            stream.flush();
            // "S sub{declarations}" lines: the one of the sub-selector.
            for (const QString &line : text.split(QLatin1Char('\n'))) {
                const QString prefix = QStringLiteral("S ") + nested + QLatin1Char('{');
                if (line.startsWith(prefix))
                    return line.mid(prefix.size()).chopped(1);
            }
            return QString();
        }

        SynchronizationProjectContext mSync;
        GenerationPageLangContext mLanguage;
        std::unique_ptr<ComponentGenerationContext> mComponents;
        std::unique_ptr<ItemGenerationContext> mItem;
    };

private:
    QTemporaryDir mSources;
};

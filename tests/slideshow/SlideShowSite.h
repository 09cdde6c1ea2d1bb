#pragma once

#include "../generation/ImageSite.h"
#include "ComponentItems/SlideShow/DataItemSlideShow.h"

#include <QColor>
#include <QDir>
#include <QImage>

// A new slideshow of the home page in the current caption format, with the
// collection uid and one box per screen ("key" -> rectangle); the page is
// to be saved.
inline DataItemSlideShow *placeSlideShow(Project *project, const QString &collection,
                                         const QMap<QString, QRect> &boxes)
{
    auto *slideshow = new DataItemSlideShow;
    slideshow->setSlideShowVersion(2);
    slideshow->resetCaptionDesign();
    slideshow->source().setCollectionUuid(collection);
    slideshow->source().setNewUpdateUuid();
    for (auto it = boxes.begin(); it != boxes.end(); ++it) {
        DataResponsiveComp *record = slideshow->responsiveComp(ScreenKey(ScreenResponsive(it.key())));
        record->geometry().setSize(it.value().size());
        record->geometry().setPos(QRectF(it.value()).center());
    }
    project->homePage()->pageData()->items().append(slideshow);
    project->homePage()->setModified();
    return slideshow;
}

// Appends an entry of the uid whose picture is a copy of the file, in the
// collection folder as the picture editor leaves it (one file per entry,
// named by the entry's uid, without extension).
inline bool addSlideShowPicture(Project *project, DataItemSlideShow *slideshow, const QString &entryUid,
                                const QString &file)
{
    const QString folder =
        project->subFolderPath(Project::FOLDER_PHOTOS) + slideshow->source().collectionUuid();
    if (!QDir().mkpath(folder) || !QFile::copy(file, folder + QLatin1Char('/') + entryUid))
        return false;
    DataItemSlideshowEntry entry;
    entry.setUuid(entryUid);
    slideshow->source().entries().append(entry);
    return true;
}

// A plain JPEG picture of the size and colour written into the folder; its path.
inline QString makeJpeg(const QTemporaryDir &folder, const QString &name, const QSize &size,
                        const QColor &color)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(color);
    const QString path = folder.filePath(name);
    return picture.save(path, "JPG") ? path : QString();
}

// The generation bench's fixture project with the work screens given, for
// slideshows placed on its home page.
class SlideShowSite : public ImageSite
{
public:
    explicit SlideShowSite(const QStringList &screens) : ImageSite(screens) {}

    DataItemSlideShow *placeSlideShow(const QString &collection, const QMap<QString, QRect> &boxes)
    {
        return ::placeSlideShow(project.get(), collection, boxes);
    }
    bool addPicture(DataItemSlideShow *slideshow, const QString &entryUid, const QString &file)
    {
        return addSlideShowPicture(project.get(), slideshow, entryUid, file);
    }
    QString makeJpeg(const QString &name, const QSize &size, const QColor &color)
    {
        return ::makeJpeg(mPictures, name, size, color);
    }

private:
    QTemporaryDir mPictures;
};

#pragma once

#include "ImageOrganizeCurrentItemChangeObj.h"
#include "ImageOrganizeEntry.h"
#include "ImageOrganizeResult.h"

#include <QList>
#include <QScrollArea>

class FileGetter;
class ImageOrganizeViewport;
class QShortcut;

// The image organizer as its clients use it: a scroll area around the grid
// of pictures that fits whole columns to its width. The client fills it with
// its entries, follows the current picture and reads the items back on OK.
class ImageOrganizeView : public QScrollArea
{
    Q_OBJECT
public:
    explicit ImageOrganizeView(QWidget *parent = nullptr);

    ImageOrganizeViewport *organizeViewport() const { return mViewport; }
    // One item per entry, in order; the first becomes current.
    void setItems(const QList<ImageOrganizeEntry> &entries);
    // The items in display order.
    QList<ImageOrganizeResult> items() const;
    // Drops every thumbnail, so that changed files are read again.
    void refreshThumbnails();

signals:
    void itemDoubleclic();
    void modified();
    void orderModified();
    void imageModified();
    void selectionChanged();
    void currentItemDatasChange(ImageOrganizeCurrentItemChangeObj obj);

public slots:
    void onNewFilesSelected(QStringList list);
    void onAddImagesFromDisk();
    void onItemPropertiesChanged(QString uuid, QString xml_datas);

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void fitColumns();

    // Child of the scroll area.
    ImageOrganizeViewport *mViewport;
    QShortcut *mDeleteShortcut;
    FileGetter *mFileGetter;
};

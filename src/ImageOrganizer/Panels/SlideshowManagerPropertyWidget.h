#pragma once

#include "ComponentItems/ImageCollection/MixPropertySlideshow.h"
#include "ImageOrganizer/View/ImageOrganizeCurrentItemChangeObj.h"

#include <QWidget>

class SlideshowDesignPropertyWidget;

// The caption panel of the picture editors: the current picture's caption,
// carried in the organizer item's data and sent back to it on each change,
// over the banner design of the editor's working copy.
class SlideshowManagerPropertyWidget : public QWidget
{
    Q_OBJECT
public:
    // The design widget is owned (child).
    SlideshowManagerPropertyWidget(QWidget *parent, SlideshowDesignPropertyWidget *design);

    SlideshowDesignPropertyWidget *designWidget() const { return mDesign; }
    QString currentId() const { return mId; }
    MixPropertySlideshow &currentProperties() { return mProperties; }

signals:
    void itemPropertiesChanged(const QString &id, const QString &properties);

public slots:
    void onCurrentItemDatasChange(ImageOrganizeCurrentItemChangeObj obj);
    void emitCurrentproperties();
    void onDoubleClickOnItem();

private:
    QString mId;
    // Kept at one address: the caption button edits its text in place.
    MixPropertySlideshow mProperties;
    SlideshowDesignPropertyWidget *mDesign;
};

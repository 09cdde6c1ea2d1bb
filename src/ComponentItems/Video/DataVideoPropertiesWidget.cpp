/*
 * Lets the user choose the kind of a video and shows the matching page, editing the bound record
 * directly. setVideoProperties fills the controls and hands the record's data to both pages; a
 * choice in the combo goes through onChangeTypeVideo, which switches the page and stores the kind,
 * and changes from either page are passed on as modified().
 */
#include "DataVideoPropertiesWidget.h"

#include "ComponentItems/Video/DataVideoProperties.h"
#include "ComponentItems/Video/WidgetOnlineVideo.h"
#include "ComponentItems/Video/WidgetSetVideoFiles.h"
#include "GeneralGui/EditorUiStyle.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QVBoxLayout>

DataVideoPropertiesWidget::DataVideoPropertiesWidget(QWidget *parent)
    : QWidget(parent)
    , mKind(new QComboBox(this))
    , mPages(new QStackedWidget(this))
    , mOnline(new WidgetOnlineVideo(this))
    , mFiles(new WidgetSetVideoFiles(this))
{
    auto *layout = new QVBoxLayout(this);
    EditorUiStyle::applyControlStyle(mKind);
    // The stored kind travels as item data, so the order of the entries can change freely.
    mKind->addItem(QCoreApplication::translate("DataVideoProperties", "Online video"),
                   static_cast<int>(DataVideoProperties::VideoKind::Online));
    mKind->addItem(QCoreApplication::translate("DataVideoProperties", "Set of video files"),
                   static_cast<int>(DataVideoProperties::VideoKind::Files));
    layout->addWidget(mKind);
    mPages->addWidget(mOnline);
    mPages->addWidget(mFiles);
    layout->addWidget(mPages);
    // activated comes from a user's choice and not from setCurrentIndex, so showing a record does
    // not write to it.
    connect(mKind, qOverload<int>(&QComboBox::activated), this,
            &DataVideoPropertiesWidget::onChangeTypeVideo);
    connect(mOnline, &WidgetOnlineVideo::modified, this, &DataVideoPropertiesWidget::modified);
    connect(mFiles, &WidgetSetVideoFiles::modified, this, &DataVideoPropertiesWidget::modified);
}

void DataVideoPropertiesWidget::showPageOfKind(int kind)
{
    if (kind == static_cast<int>(DataVideoProperties::VideoKind::Online))
        mPages->setCurrentWidget(mOnline);
    else if (kind == static_cast<int>(DataVideoProperties::VideoKind::Files))
        mPages->setCurrentWidget(mFiles);
}

void DataVideoPropertiesWidget::setVideoProperties(DataVideoProperties *properties)
{
    mProperties = properties;
    if (!properties)
        return;
    {
        const QSignalBlocker blocker(mKind);
        // A stored kind that has no entry leaves the combo and the page as they were, and stays in
        // the record until the user picks one.
        const int index = mKind->findData(properties->typeVideo());
        if (index >= 0)
            mKind->setCurrentIndex(index);
    }
    showPageOfKind(properties->typeVideo());
    mOnline->setHtmlCode(&properties->htmlCode());
    mFiles->setVideoProperties(properties);
}

void DataVideoPropertiesWidget::onChangeTypeVideo(int index)
{
    const int kind = mKind->itemData(index).toInt();
    showPageOfKind(kind);
    if (!mProperties)
        return;
    mProperties->setTypeVideo(kind);
    emit modified();
}

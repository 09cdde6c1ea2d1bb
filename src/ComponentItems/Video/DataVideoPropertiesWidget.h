#pragma once

#include <QWidget>

class DataVideoProperties;
class QComboBox;
class QStackedWidget;
class WidgetOnlineVideo;
class WidgetSetVideoFiles;

// Edits what a video plays: the kind (online video or set of files) and
// the page of that kind. The record is edited in place; modified() follows
// every change.
class DataVideoPropertiesWidget : public QWidget
{
    Q_OBJECT
public:
    explicit DataVideoPropertiesWidget(QWidget *parent = nullptr);

    // Binds the record (not owned) and shows it, without any signal.
    void setVideoProperties(DataVideoProperties *properties);

    QComboBox *kindCombo() const { return mKind; }
    QStackedWidget *pages() const { return mPages; }
    WidgetOnlineVideo *onlinePage() const { return mOnline; }
    WidgetSetVideoFiles *filesPage() const { return mFiles; }

signals:
    void modified();

public slots:
    void onChangeTypeVideo(int index);

private:
    void showPageOfKind(int kind);

    QComboBox *mKind;
    QStackedWidget *mPages;
    WidgetOnlineVideo *mOnline;
    WidgetSetVideoFiles *mFiles;
    DataVideoProperties *mProperties = nullptr;
};

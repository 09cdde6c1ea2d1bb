#pragma once

#include <QPointer>
#include <QWidget>

class DataVideoProperties;
class FileGetter;
class ItemVideoFileWidget;
class QVBoxLayout;
class WebFileSource;

// The file page of a video's tab: the list of the video's files, a button
// that imports one more. Every change rewrites the bound record's file list
// from the items, in their order, and emits modified().
class WidgetSetVideoFiles : public QWidget
{
    Q_OBJECT
public:
    explicit WidgetSetVideoFiles(QWidget *parent = nullptr);

    // Binds the record (not owned; null until bound) and lists its files,
    // without any signal.
    void setVideoProperties(DataVideoProperties *properties);
    // The items listed, in order (those being removed included).
    QList<ItemVideoFileWidget *> items() const;
    FileGetter *fileGetter() const { return mGetter; }

signals:
    void modified();

public slots:
    // Lets the user pick a video file and import it.
    void onAddNewFilter();
    // Appends the file of the project resource to the list.
    void setUuidFile(const QString &uuid);
    void onFilterChange();
    // Scrolls the inspector to the item added last.
    void ensureVisibleFilterWidget();

private:
    void addFileItem(const WebFileSource &file);

    QVBoxLayout *mItems;
    FileGetter *mGetter;
    DataVideoProperties *mProperties = nullptr;
    QPointer<ItemVideoFileWidget> mLastAdded;
};

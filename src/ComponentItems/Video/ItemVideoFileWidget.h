#pragma once

#include "WebSynchronization/GenerationImages/WebFileSource.h"

#include <QWidget>

class Button;
class QLabel;

// One file of a video's file list: its name (dimmed when browsers are not
// known to play its type) and a button that removes it from the list.
class ItemVideoFileWidget : public QWidget
{
    Q_OBJECT
public:
    ItemVideoFileWidget(QWidget *parent, const WebFileSource &file, const QString &fileName);

    // A copy of the file reference.
    WebFileSource fileSource() const { return mFile; }
    bool isRemoved() const { return mRemoved; }
    QLabel *label() const { return mLabel; }
    Button *removeButton() const { return mRemoveButton; }

signals:
    void modified();

public slots:
    // Marks the item removed, tells the list, then deletes the item later.
    void onRemoveFilter();
    void onPropertyChange();

private:
    WebFileSource mFile;
    bool mRemoved = false;
    QLabel *mLabel;
    Button *mRemoveButton;
};

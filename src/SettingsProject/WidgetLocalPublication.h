#pragma once

#include <QWidget>

class LocalPubSettings;
class QLabel;

// The local page of the publication sheet: the folder the site is written
// into (its "trvo_local/" sub-folder). Edits the record it is given (not
// owned).
class WidgetLocalPublication : public QWidget
{
    Q_OBJECT

public:
    WidgetLocalPublication(LocalPubSettings *settings, QWidget *parent = nullptr);

    void refreshLabel();

public slots:
    // Asks for the folder; an empty answer keeps the former one.
    void onEditLocalFolder();

private:
    LocalPubSettings *mSettings;
    QLabel *mFolder;
};

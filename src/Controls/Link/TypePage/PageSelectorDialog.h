#pragma once

#include "Dialog.h"

class PageTreeWidget;

// Chooses a page of the open project in the page tree: accepted with the
// uid of the page chosen; accepting on a folder or on nothing rejects.
class PageSelectorDialog : public Dialog
{
    Q_OBJECT
public:
    explicit PageSelectorDialog(QWidget *parent = nullptr);

    // Makes the page current in the tree, shown.
    void selectPage(const QString &uid);
    // The page chosen; empty until the dialog is accepted.
    QString pageUid() const { return mPageUid; }
    PageTreeWidget *tree() const { return mTree; }

public slots:
    void accept() override;

private:
    PageTreeWidget *mTree;
    QString mPageUid;
};

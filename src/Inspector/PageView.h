#pragma once

#include <QWidget>

class LeftSheetPagesV2;
class LeftToolbar;
class QStackedWidget;

// The panel at the left of the editor area: the left tool bar and, when
// opened from it, the pages panel beside it. Closed it is as wide as the
// tool bar; opening it widens it without changing the window's size.
// Registers itself with GuiObjectHandler; owns its parts as Qt children.
class PageView : public QWidget
{
    Q_OBJECT
public:
    explicit PageView(QWidget *parent = nullptr);

    LeftToolbar *leftToolbar() const { return mLeftToolbar; }
    LeftSheetPagesV2 *pagesPanel() const { return mPagesPanel; }
    bool isSheetOpen() const;

public slots:
    void onSheetV2Change();
    void onCloseSheet();
    // A loaded project starts with the panel closed, its trees rebuilt and
    // its first page open.
    void onProjectLoad();
    void refresh();

private:
    QStackedWidget *mSheetStack = nullptr;
    LeftToolbar *mLeftToolbar = nullptr;
    LeftSheetPagesV2 *mPagesPanel = nullptr;
};

/*
 * Switches the left area between two fixed widths: the bare tool bar, or the tool bar with the
 * pages panel beside it. The tool bar's signals drive opening and closing, and a project load
 * resets both to the closed state. The width and the stack's visibility change together in each of
 * these paths, since isSheetOpen() looks at the stack alone.
 */
#include "PageView.h"

#include "DrawUtils.h"
#include "GeneralGui/EditorUiStyle.h"
#include "GeneralGui/LeftSheetPagesV2.h"
#include "GeneralGui/LeftToolbar.h"
#include "GeneralGui/MainWindow.h"
#include "ManagerCurrentPage/GuiObjectHandler.h"
#include "Project/ProjectProxyGlobal.h"

#include <QHBoxLayout>
#include <QStackedWidget>

namespace {

constexpr int CLOSED_WIDTH = 74;
constexpr int PANEL_WIDTH = 250;
constexpr int PAGES_SHEET = 0;

} // namespace

PageView::PageView(QWidget *parent) : QWidget(parent)
{
    DrawUtils::setWidgetColorBackground(this, EditorUiStyle::color(6));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    mLeftToolbar = new LeftToolbar(this);
    layout->addWidget(mLeftToolbar);
    mSheetStack = new QStackedWidget(this);
    mPagesPanel = new LeftSheetPagesV2(mSheetStack);
    mSheetStack->addWidget(mPagesPanel);
    layout->addWidget(mSheetStack);
    // Closed until the tool bar opens it.
    setFixedWidth(CLOSED_WIDTH);
    mSheetStack->hide();

    connect(mLeftToolbar, &LeftToolbar::sheetV2Changed, this, &PageView::onSheetV2Change);
    connect(mLeftToolbar, &LeftToolbar::requestCloseSheet, this, &PageView::onCloseSheet);
    connect(ProjectProxyGlobal::instance(), &ProjectProxyGlobal::loaded, this, &PageView::onProjectLoad);
    GuiObjectHandler::instance()->setPageView(this);
}

bool PageView::isSheetOpen() const
{
    // isHidden() tells whether the stack itself was hidden; isVisible() would also be false for an
    // open panel whose window is not shown yet.
    return !mSheetStack->isHidden();
}

void PageView::onSheetV2Change()
{
    QWidget *window = GuiObjectHandler::instance()->mainWindow();
    // Read before the width grows to 74 + 250 = 324, because the wider panel can push the window
    // larger; the resize below puts this size back.
    const QSize windowSize = window ? window->size() : QSize();
    setFixedWidth(CLOSED_WIDTH + PANEL_WIDTH);
    mSheetStack->show();
    mSheetStack->setCurrentWidget(mPagesPanel);
    if (window)
        window->resize(windowSize);
    mPagesPanel->resizeColumnsToContents();
}

void PageView::onCloseSheet()
{
    setFixedWidth(CLOSED_WIDTH);
    mSheetStack->hide();
    mLeftToolbar->uncheckButton();
    mPagesPanel->resizeColumnsToContents();
}

void PageView::onProjectLoad()
{
    // Selecting comes first, so that the closed width, the hidden stack and the unchecked button
    // set after it have the last word.
    mLeftToolbar->selectButton(PAGES_SHEET);
    setFixedWidth(CLOSED_WIDTH);
    mSheetStack->hide();
    mLeftToolbar->uncheckButton();
    mPagesPanel->resizeColumnsToContents();
    refresh();
    mPagesPanel->refresh();
    mPagesPanel->clearPageSelection();
    mSheetStack->setCurrentWidget(mPagesPanel);
    mPagesPanel->selectFirstPage();
}

void PageView::refresh()
{
    mLeftToolbar->refresh();
}

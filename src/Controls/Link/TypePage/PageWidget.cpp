/*
 * Edits a page link through mRef, a page record of its own. The label reads mRef by address,
 * fillAnchors() lists the anchors of its page, and saveLink() copies it into a new target. Code
 * that changes the page in mRef must therefore call both refresh() and fillAnchors(), or the
 * label, the panel and the anchor list keep showing the former page. Changes by the user go out as
 * modified() and modifiedHightPriority().
 */
#include "PageWidget.h"

#include "Button.h"
#include "CheckBox.h"
#include "ComponentItems/WebAnchor/DataWebAnchor.h"
#include "Controls/FindParentInspectorEditor.h"
#include "Controls/Link/TypePage/LabelEntityRef.h"
#include "Controls/Link/TypePage/PageSelectorDialog.h"
#include "DrawUtils.h"
#include "EditorPixel/Scene.h"
#include "GeneralGui/EditorUiStyle.h"
#include "Inspector/InspectorEditor.h"
#include "LinkModel/EntityLink.h"
#include "ManagerCurrentPage/GuiObjectHandler.h"
#include "ManagerCurrentPage/ManagerCurrentPage.h"
#include "Project/BasePage.h"
#include "Project/Project.h"
#include "Project/ProjectProxyGlobal.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QVBoxLayout>

// The order of the fields in the class matters: mRef is built before the label that keeps its
// address, and mPanel before the two controls that take it as parent.
PageWidget::PageWidget(QWidget *parent)
    : BaseLinkWidget(parent)
    , mPageLabel(new LabelEntityRef(this, &mRef))
    , mPageButton(new Button(this))
    , mPanel(new QWidget(this))
    , mNewWindow(new CheckBox(QCoreApplication::translate("BaseLinkWidget", "Open in a new window"), mPanel))
    , mAnchors(new QComboBox(mPanel))
{
    // Tested once, at construction, so the parent must already sit in the inspector for the check
    // box to get its text colour.
    const bool inInspector = EditorUiStyle::isInsideInspector(this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    mPageButton->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    connect(mPageButton, &Button::clicked, this, &PageWidget::onSelectPage);
    layout->addWidget(mPageButton);
    layout->addWidget(mPageLabel);

    auto *panelLayout = new QVBoxLayout(mPanel);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    if (inInspector)
        DrawUtils::setWidgetColorText(mNewWindow, EditorUiStyle::color(2));
    // toggled also fires when code changes the box, so loadLink() and reset() go through
    // setCheckedMuted().
    connect(mNewWindow, &CheckBox::toggled, this, &PageWidget::modified);
    panelLayout->addWidget(mNewWindow);
    auto *anchorLayout = new QVBoxLayout();
    auto *anchorCaption =
        new QLabel(QCoreApplication::translate("LinkWidget", "Define a target anchor"), mPanel);
    EditorUiStyle::styleCaption(this, anchorCaption);
    anchorLayout->addWidget(anchorCaption);
    EditorUiStyle::applyControlStyle(mAnchors);
    mAnchors->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    // activated answers to the user only: filling the list or selecting a loaded anchor announces
    // no change.
    connect(mAnchors, QOverload<int>::of(&QComboBox::activated), this, &PageWidget::modified);
    anchorLayout->addWidget(mAnchors);
    panelLayout->addLayout(anchorLayout);
    layout->addWidget(mPanel);

    connect(this, &PageWidget::modified, this, &PageWidget::modifiedHightPriority);
    fillAnchors();
    refresh();
}

void PageWidget::refresh()
{
    mPageButton->setText(tr("Choose a page") + QStringLiteral("..."));
    EditorUiStyle::styleCaption(this, mPageLabel);
    mPageLabel->refresh();
    mPanel->setVisible(!mRef.pageUid().isEmpty());
    if (InspectorEditor *inspector = findParentInspectorEditor(this))
        inspector->forceInspectorRepaint();
}

// The data of each entry is what saveLink() stores as the anchor uid: an empty string for "---",
// "top" for the top of the page, else the anchor's own uid. Without a project or a known page,
// only the first two entries are listed.
void PageWidget::fillAnchors()
{
    mAnchors->clear();
    mAnchors->addItem(QStringLiteral("---"), QString());
    mAnchors->addItem(QCoreApplication::translate("DataWebAnchor", "Top of the page"), QStringLiteral("top"));
    const Project *project = ProjectProxyGlobal::currentProject();
    BasePage *page = project ? project->findBasePage(mRef.pageUid()) : nullptr;
    if (page) {
        // The page being edited has its anchors' latest state on the scene.
        Scene *scene = GuiObjectHandler::instance()->editorScene();
        if (scene && page == ManagerCurrentPage::instance()->currentPage())
            page->storeSceneState(scene);
        // Has to follow storeSceneState(), or anchors added or renamed since the last store would
        // be missing or show their former names.
        for (const DataWebAnchor *anchor : page->anchorItems())
            mAnchors->addItem(anchor->labelOrUnnamed(), anchor->getUID());
    }
    mAnchors->setCurrentIndex(0);
}

void PageWidget::loadLink(EntityLink *link)
{
    const auto *target = dynamic_cast<const EntityRefPage *>(link ? link->linkTargetConst() : nullptr);
    if (!target)
        return;
    mRef.setPageUid(target->pageUid());
    mNewWindow->setCheckedMuted(target->openNewWindow());
    refresh();
    // Comes after the page uid is set, because it lists that page's anchors, and before the search
    // below, because it makes "---" current.
    fillAnchors();
    // An anchor the page no longer has gives -1 and "---" stays current, so the next save drops
    // that anchor from the link.
    const int anchor = mAnchors->findData(target->anchorUid());
    if (anchor >= 0)
        mAnchors->setCurrentIndex(anchor);
}

// Writes a new target from mRef and the controls; the target the link held before is not edited in
// place.
void PageWidget::saveLink(EntityLink *link)
{
    if (!link)
        return;
    auto *target = new EntityRefPage();
    target->setPageUid(mRef.pageUid());
    target->setOpenNewWindow(mNewWindow->isChecked());
    target->setAnchorUid(mAnchors->currentData().toString());
    link->setTarget(target);
}

// Clears the page first, so the list falls back to its two fixed entries and refresh() hides the
// panel.
void PageWidget::reset()
{
    mRef.setPageUid(QString());
    fillAnchors();
    refresh();
    mNewWindow->setCheckedMuted(false);
}

// Cancelling changes nothing. Accepting refills the anchors even if the same page is chosen again,
// so the anchor goes back to "---".
void PageWidget::onSelectPage()
{
    PageSelectorDialog dialog(this);
    dialog.selectPage(mRef.pageUid());
    if (dialog.exec() != QDialog::Accepted)
        return;
    mRef.setPageUid(dialog.pageUid());
    fillAnchors();
    refresh();
    // Emitted last, so a listener that saves the link at once gets the new page and its reset
    // anchor.
    emit modified();
}

/*
 * Builds the bar from one checkable button and a label, and turns the button's toggles into
 * requests for the page view. Checking the button marks its wrapper as selected and emits
 * sheetV2Changed; unchecking it emits requestCloseSheet. The bar opens and closes nothing itself,
 * so whoever listens to these signals does the work. The label gets its text only through
 * refresh() and is emptied when the project closes.
 */
#include "LeftToolbar.h"

#include "DrawUtils.h"
#include "GeneralGui/ButtonTvo.h"
#include "GeneralGui/EditorUiStyle.h"
#include "GeneralGui/LeftButtonWrapWidget.h"
#include "Inspector/PageView.h"
#include "Project/BasePage.h"
#include "Project/Project.h"
#include "Project/ProjectProxyGlobal.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

constexpr int TOOLBAR_WIDTH = 74;
constexpr int PAGES_SHEET = 0;

QString layoutKindText(const Project *project)
{
    // A null project counts as kind 0, which falls to the default, so the label is then blank, as
    // it is for any kind but 1 and 2.
    switch (project ? project->typeLayout() : 0) {
    case 1:
        return QStringLiteral("PIXEL");
    case 2:
        return QStringLiteral("GRID");
    default:
        return QString();
    }
}

} // namespace

LeftToolbar::LeftToolbar(PageView *parent) : QWidget(parent), mLayout(new QVBoxLayout(this))
{
    setFixedWidth(TOOLBAR_WIDTH);
    mLayout->setContentsMargins(4, 0, 4, 4);
    mLayout->setSpacing(4);
    DrawUtils::setWidgetColorBackground(this, EditorUiStyle::color(30));

    mLayout->addWidget(EditorUiStyle::separator(this, 2));

    auto *wrapper = new LeftButtonWrapWidget(this);
    mPagesButton = new ButtonTvo(wrapper, 0);
    mPagesButton->setFixedSize(54, 54);
    mPagesButton->setIconSize(QSize(40, 40));
    EditorUiStyle::styleToolbarButton(mPagesButton, QStringLiteral(":/main_toolbar/left/pages_v2.png"));
    mPagesButton->setCheckable(true);
    mPagesButton->setToolTip(BasePage::categoryTitle(1));
    auto *wrapperLayout = new QHBoxLayout(wrapper);
    wrapperLayout->setContentsMargins(0, 0, 0, 0);
    wrapperLayout->setSpacing(0);
    wrapperLayout->addWidget(mPagesButton, 0, Qt::AlignCenter);
    mLayout->addWidget(wrapper);
    // selectButton() dereferences this entry without a check, so it must be in the map before that
    // method can run.
    mButtonWrappers.insert(PAGES_SHEET, wrapper);
    connect(mPagesButton, &ButtonTvo::toggled, this, &LeftToolbar::onSelectPagesV2);

    mLayout->addStretch();
    mLayoutKindLabel = new QLabel(this);
    DrawUtils::setWidgetColorText(mLayoutKindLabel, EditorUiStyle::color(10));
    mLayout->addWidget(mLayoutKindLabel);
    connect(ProjectProxyGlobal::instance(), &ProjectProxyGlobal::closed, mLayoutKindLabel, &QLabel::clear);

    wrapper->setSelected(true);
}

void LeftToolbar::selectButton(int index)
{
    mButtonWrappers.value(PAGES_SHEET)->setSelected(false);
    // An index without a button yields a null wrapper: the pages button has then lost its mark and
    // nothing else gains one.
    if (LeftButtonWrapWidget *wrapper = mButtonWrappers.value(index))
        wrapper->setSelected(true);
}

void LeftToolbar::uncheckButton()
{
    // When the button was checked, this emits toggled and so ends in requestCloseSheet, unless its
    // signals are blocked; when it was already unchecked, nothing follows.
    mPagesButton->setChecked(false);
}

void LeftToolbar::refresh()
{
    mLayoutKindLabel->setText(layoutKindText(ProjectProxyGlobal::currentProject()));
}

void LeftToolbar::onSelectPagesV2(bool checked)
{
    // The wrapper keeps its selected mark here; only selectButton() takes it away.
    if (!checked) {
        emit requestCloseSheet();
        return;
    }
    mButtonWrappers.value(PAGES_SHEET)->setSelected(true);
    // The page view may check or uncheck the button while it opens the panel.
    const QSignalBlocker blocker(mPagesButton);
    emit sheetV2Changed();
}

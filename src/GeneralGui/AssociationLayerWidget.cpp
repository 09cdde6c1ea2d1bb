/*
 * Builds the column once in the constructor and leaves everything that depends on the current page
 * to refresh(). Nothing here is connected to a signal, so whoever changes the current page has to
 * call refresh(), which also passes the call on to both layer rows.
 */
#include "AssociationLayerWidget.h"

#include "DrawUtils.h"
#include "EditorPixel/AssociationLayerItemWidget.h"
#include "GeneralGui/EditorUiStyle.h"
#include "Label.h"
#include "ManagerCurrentPage/ManagerCurrentPage.h"
#include "Project/Page.h"

#include <QVBoxLayout>

AssociationLayerWidget::AssociationLayerWidget(QWidget *parent)
    : QWidget(parent)
    , mTopLayer(new AssociationLayerItemWidget(this, 0))
    , mBottomLayer(new AssociationLayerItemWidget(this, 1))
    , mTitle(new Label(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addSpacing(5);
    auto *line = new QWidget(this);
    line->setFixedHeight(1);
    DrawUtils::setWidgetColorBackground(line, EditorUiStyle::color(11));
    layout->addWidget(line);
    mTitle->setMargin(5);
    mTitle->setAlignment(Qt::AlignCenter);
    layout->addWidget(mTitle);
    layout->addWidget(mTopLayer);
    layout->addWidget(mBottomLayer);
    layout->addSpacing(5);
}

void AssociationLayerWidget::refresh()
{
    // With a template or no page at all the cast gives null: the panel is disabled and its title
    // blank on a transparent ground, yet both rows are still refreshed.
    const bool page = qobject_cast<Page *>(ManagerCurrentPage::instance()->currentPage()) != nullptr;
    setEnabled(page);
    mTitle->setText(page ? tr("Layer association title") : QString());
    DrawUtils::setWidgetColorBackground(mTitle, page ? EditorUiStyle::color(9) : QColor(Qt::transparent));
    DrawUtils::setWidgetColorText(mTitle, EditorUiStyle::color(6));
    mTopLayer->refresh();
    mBottomLayer->refresh();
}

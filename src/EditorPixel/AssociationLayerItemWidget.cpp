/*
 * Builds a fixed-height row of swatch, name and button, and fills it from the template list of the
 * current page. Both click signals lead to associateLayer, which runs the chooser menu and then
 * calls refresh. The constructor sets no layer text or colour, so refresh has to be called before
 * the row shows anything useful.
 */
#include "AssociationLayerItemWidget.h"

#include "Button.h"
#include "DrawUtils.h"
#include "GeneralGui/EditorUiStyle.h"
#include "GeneralGui/TemplateSelectorMenu.h"
#include "Label.h"
#include "ManagerCurrentPage/ManagerCurrentPage.h"
#include "Project/Page.h"
#include "Project/PageTemplate.h"
#include "WidgetUtils.h"

#include <QBoxLayout>
#include <QCursor>
#include <QPixmap>

AssociationLayerItemWidget::AssociationLayerItemWidget(QWidget *parent, int layerKind)
    : QWidget(parent)
    , mLabelName(new Label(this))
    , mLabelColor(new Label(this))
    , mTypeLayer(layerKind)
    , mButton(new Button(this))
{
    mLabelName->setObjectName(QStringLiteral("name"));
    mLabelColor->setObjectName(QStringLiteral("swatch"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *row = new QHBoxLayout();
    row->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(row);
    row->addWidget(mLabelColor);

    // Layer names are shown literally; any markup characters in them are not interpreted.
    mLabelName->setTextFormat(Qt::PlainText);
    mLabelName->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    mLabelName->setMargin(5);
    DrawUtils::setWidgetTextPixelSize(mLabelName, 12);
    setFixedHeight(32);
    row->addWidget(mLabelName);
    // The stretch takes the spare width and keeps the button at the far end of the row.
    row->addStretch();

    mButton->setFixedSize(30, 30);
    mButton->setIconSize(QSize(22, 22));
    mButton->setCursor(Qt::PointingHandCursor);
    ButtonStyle style;
    style.setIconPath(QStringLiteral(":/main_toolbar/sheet_panel/associate_layer.png"));
    style.setPadding(6);
    style.backgroundColor = EditorUiStyle::color(6);
    style.backgroundHoverColor = EditorUiStyle::color(9);
    style.backgroundPressedColor = EditorUiStyle::color(7);
    mButton->applyStyle(style);

    connect(mLabelName, &Label::clicked, this, &AssociationLayerItemWidget::associateLayer);
    connect(mButton, &Button::clicked, this, &AssociationLayerItemWidget::associateLayer);
    row->addWidget(mButton);
}

void AssociationLayerItemWidget::associateLayer()
{
    TemplateSelectorMenu menu(this, mTypeLayer);
    // exec returns once the menu is closed, so the row is refreshed after a choice and after a
    // dismissal alike.
    menu.exec(QCursor::pos());
    refresh();
}

void AssociationLayerItemWidget::refresh()
{
    // Clearing comes first so that the early return below leaves no button, swatch or text from
    // the page shown before.
    mButton->hide();
    mLabelColor->setPixmap(QPixmap());
    mLabelName->setText(QString());
    // The cast gives null both when nothing is current and when the current document is not a
    // Page.
    auto *page = qobject_cast<Page *>(ManagerCurrentPage::instance()->currentPage());
    if (!page)
        return;
    mButton->show();
    PageTemplate *layer = nullptr;
    // The loop runs to the end, so the last matching template wins if several share the kind.
    // Master templates are skipped whatever their kind.
    for (PageTemplate *candidate : page->allTemplates()) {
        if (!candidate->isMasterOrMasterBottom() && candidate->layerKind() == mTypeLayer)
            layer = candidate;
    }
    const QString prompt = mTypeLayer == 0 ? tr("Select a top layer") : tr("Select a bottom layer");
    // The prompt colour is the default; it is replaced at the end only when a layer was found.
    DrawUtils::setWidgetColorText(mLabelName, EditorUiStyle::color(9));
    const QString text = layer ? layer->displayName() : prompt;
    mLabelName->setText(text);
    mLabelName->setToolTip(WidgetUtils::plainToolTip(text));
    DrawUtils::setWidgetTextBold(mLabelName, layer != nullptr);
    if (!layer)
        return;
    // A layer without a valid editor colour keeps the empty pixmap set above.
    if (layer->editorColor().isValid()) {
        QPixmap swatch(16, 16);
        swatch.fill(layer->editorColor());
        mLabelColor->setPixmap(swatch);
    }
    DrawUtils::setWidgetColorText(mLabelName, EditorUiStyle::color(34));
}

/*
 * Shows the kind and name of the page being edited, with a button that opens its settings. Three
 * events lead to the same slot, updateLabels(): a page loaded, the project closed and a page
 * renamed. The slot reads everything afresh from ManagerCurrentPage, so the widget holds no page
 * pointer that could outlive its page.
 */
#include "TitleCurrentPageWidget.h"

#include "Button.h"
#include "DrawUtils.h"
#include "EditorPixel/GuiEditorSignalConnector.h"
#include "EditorPixel/View.h"
#include "GeneralGui/ButtonTvo.h"
#include "GeneralGui/EditorUiStyle.h"
#include "ManagerCurrentPage/GuiObjectHandler.h"
#include "ManagerCurrentPage/ManagerCurrentPage.h"
#include "Project/BasePage.h"
#include "Project/ProjectProxyGlobal.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>

TitleCurrentPageWidget::TitleCurrentPageWidget(QWidget *parent)
    : QWidget(parent)
    , mCategoryButton(new Button(this))
    , mPageName(new QLabel(this))
    , mSettingsButton(new ButtonTvo(this, 1))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    setMinimumWidth(180);

    // Without padding, background or a special cursor, the button reads as plain text in line with
    // the page name.
    mCategoryButton->setCursor(Qt::ArrowCursor);
    mCategoryButton->setContentsMargins(0, 0, 0, 0);
    ButtonStyle style;
    style.setPadding(0);
    style.backgroundColor = QColor(Qt::transparent);
    style.textColor = EditorUiStyle::color(32);
    mCategoryButton->applyStyle(style);
    // Maximum makes the size hint the upper limit, so the kind, the colon and the name stay close
    // together and the stretch at the end takes the spare width. The vertical policy is passed
    // back unchanged because the call sets both.
    mCategoryButton->setSizePolicy(QSizePolicy::Maximum, mCategoryButton->sizePolicy().verticalPolicy());
    layout->addWidget(mCategoryButton);

    auto *separator = new QLabel(QStringLiteral(" : "), this);
    DrawUtils::setWidgetColorText(separator, EditorUiStyle::color(32));
    separator->setSizePolicy(QSizePolicy::Maximum, separator->sizePolicy().verticalPolicy());
    layout->addWidget(separator);

    // By default QLabel guesses the format, and a page name containing HTML tags would be rendered
    // instead of shown as typed.
    mPageName->setTextFormat(Qt::PlainText);
    mPageName->setSizePolicy(QSizePolicy::Maximum, mPageName->sizePolicy().verticalPolicy());
    mPageName->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    DrawUtils::setWidgetColorText(mPageName, EditorUiStyle::color(33));
    layout->addWidget(mPageName);
    layout->addSpacing(10);

    mSettingsButton->setFixedSize(25, 25);
    mSettingsButton->setIconSize(QSize(22, 22));
    EditorUiStyle::styleToolbarButton(mSettingsButton, QStringLiteral(":/main_toolbar/page_properties.png"));
    connect(mSettingsButton, &QAbstractButton::clicked, this, &TitleCurrentPageWidget::openPageProperties);
    layout->addWidget(mSettingsButton);
    layout->addStretch();

    // Qt calls directly connected slots in the order of their connection, so this instance() call
    // has to stay ahead of the connection to closed.
    connect(ManagerCurrentPage::instance(), &ManagerCurrentPage::loaded, this,
            &TitleCurrentPageWidget::updateLabels);
    // Heard after the current-page manager, made above, which forgets the
    // closing project's page first.
    connect(ProjectProxyGlobal::instance(), &ProjectProxyGlobal::closed, this,
            &TitleCurrentPageWidget::updateLabels);
    connect(GuiEditorSignalConnector::instance(), &GuiEditorSignalConnector::pageEditorNameChanged, this,
            &TitleCurrentPageWidget::updateLabels);
    // A page loaded before this widget existed sends no further signal, so the first fill is done
    // by hand.
    updateLabels();
}

// The texts are looked up in the contexts of the two settings dialogs. Without a page a fixed,
// untranslated text is returned; a page of a kind other than 1 or 2 gives an empty string, which
// as a tool tip shows nothing.
QString TitleCurrentPageWidget::pageSettingsTitle()
{
    BasePage *page = ManagerCurrentPage::instance()->currentPage();
    if (!page)
        return QStringLiteral("Page settings");
    if (page->kind() == 1)
        return QCoreApplication::translate("SettingsPageDialog", "Current page settings");
    if (page->kind() == 2)
        return QCoreApplication::translate("SettingsTemplateDialog", "Current template settings");
    return QString();
}

void TitleCurrentPageWidget::updateLabels()
{
    // A page of another kind leaves the category empty but still shows its name; without a page
    // both labels are emptied.
    BasePage *page = ManagerCurrentPage::instance()->currentPage();
    QString category;
    if (page && page->kind() == 1)
        category = tr("Page");
    else if (page && page->kind() == 2)
        category = tr("Layer");
    mCategoryButton->setText(category);
    mPageName->setText(page ? page->displayName() : QString());
    mSettingsButton->setToolTip(pageSettingsTitle());
    // Disabling the button without a page keeps a click from reaching openPageProperties() when
    // there is nothing to set.
    mSettingsButton->setEnabled(page != nullptr);
}

void TitleCurrentPageWidget::openPageProperties()
{
    // The view is asked for at each click, not kept from construction.
    ManagerCurrentPage::instance()->openPageSettings(GuiObjectHandler::instance()->view());
}

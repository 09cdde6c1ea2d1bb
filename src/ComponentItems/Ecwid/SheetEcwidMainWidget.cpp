/*
 * Lets the user edit the shop's pasted code and its kind of clean addresses. Selecting a shop
 * hands the controls pointers into that shop's data, and user changes are then reported as element
 * modifications. The warning and the settings button follow the chosen kind, so updateGui() has to
 * run after every change of the box, whether made by the user or by loading.
 */
#include "SheetEcwidMainWidget.h"

#include "ComponentItems/Ecwid/DataItemEcwid.h"
#include "ComponentItems/HtmlCode/HtmlCodeWidget.h"
#include "ControlBinder.h"
#include "CoreAppUrlUtils.h"
#include "GeneralGui/EditorUiStyle.h"
#include "LocalisationTools.h"
#include "SettingsProject/SettingsProjectDialog.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The e-commerce service's public home pages.
const QString SERVICE_SITE = QStringLiteral("https://www.ecwid.com/");
const QString SERVICE_SITE_FR = QStringLiteral("https://www.ecwid.com/fr/");

QString link(const QString &address, const QString &text)
{
    // All three values go in with one arg() call, so a percent sequence in an address, such as
    // %20, is not taken for a marker.
    return QStringLiteral("<a href='%1' style='color:%2;'>%3</a>")
        .arg(address, EditorUiStyle::color(25).name(), text);
}

} // namespace

SheetEcwidMainWidget::SheetEcwidMainWidget(QWidget *parent)
    : SheetWidget(parent)
    , mCode(new HtmlCodeWidget(this))
    , mUrlCleaning(new QComboBox(this))
    , mWarning(new QLabel(tr("Warning htaccess Cleaning URL"), this))
    , mSettings(new QPushButton(SettingsProjectDialog::dialogTitle(), this))
{
    QVBoxLayout *layout = contentLayout();
    layout->addWidget(addDescription());
    layout->addWidget(mCode);
    connect(mCode, &HtmlCodeWidget::modified, this, &SheetEcwidMainWidget::onChangeHtml);
    layout->addSpacing(10);

    auto *cleaning = new QLabel(tr("Cleaning URL for SEO"), this);
    cleaning->setWordWrap(true);
    layout->addWidget(cleaning);
    // Each entry carries its enum value as item data, which updateGui() reads, so that test does
    // not depend on the order of the entries.
    mUrlCleaning->addItem(tr("No clean URL"), DataItemEcwid::NO_CLEAN_URL);
    mUrlCleaning->addItem(tr("Without htaccess"), DataItemEcwid::CLEAN_URL_WITHOUT_HTACCESS);
    mUrlCleaning->addItem(tr("Thanks htaccess"), DataItemEcwid::CLEAN_URL_WITH_HTACCESS);
    layout->addWidget(mUrlCleaning);
    // The activated signal comes only from a user's choice, not from a selection made by code.
    // Loading a shop therefore records no change through these connections.
    connect(mUrlCleaning, QOverload<int>::of(&QComboBox::activated), this, &SheetEcwidMainWidget::updateGui);
    // The kind changes what the page writes: an undoable change like the code's.
    connect(mUrlCleaning, QOverload<int>::of(&QComboBox::activated), this,
            &SheetEcwidMainWidget::onModifyElementWithHTML);

    mWarning->setWordWrap(true);
    layout->addWidget(mWarning);
    auto *row = new QHBoxLayout;
    row->addWidget(mSettings);
    row->addStretch();
    layout->addLayout(row);
    connect(mSettings, &QPushButton::clicked, this, &SheetEcwidMainWidget::openSettings_htaccess);
    layout->addStretch();
    // The first entry added became the current one, so this starts with the warning and the button
    // hidden.
    updateGui();
}

// The translated text carries the words ecwid_link and ecwid_doc_link as markers, so translations
// must keep them unchanged. Neither marker contains the other, so the order of the two
// replacements does not matter.
QLabel *SheetEcwidMainWidget::addDescription()
{
    const QString site =
        LocalisationTools::currentLanguageMatch(QStringLiteral("FR")) ? SERVICE_SITE_FR : SERVICE_SITE;
    QStringList lines = tr("Ecwid description").split(QLatin1Char('\n'));
    const QString documentation = CoreAppUrlUtils::urlDocumentation(QString());
    // Without a documentation site, the line pointing to it goes.
    if (documentation.isEmpty())
        lines.erase(std::remove_if(
                        lines.begin(), lines.end(),
                        [](const QString &line) { return line.contains(QLatin1String("ecwid_doc_link")); }),
                    lines.end());
    // The label shows rich text, where a plain line feed counts as a blank, hence the <br> between
    // lines.
    QString text = lines.join(QStringLiteral("<br>"));
    text.replace(QStringLiteral("ecwid_link"), link(site, QStringLiteral("ECWID")));
    text.replace(QStringLiteral("ecwid_doc_link"), link(documentation, tr("documentation")));
    auto *description = new QLabel(text, this);
    description->setTextFormat(Qt::RichText);
    description->setWordWrap(true);
    description->setTextInteractionFlags(Qt::TextBrowserInteraction);
    description->setOpenExternalLinks(true);
    return description;
}

void SheetEcwidMainWidget::loadFromSelection(const SelectionChangeObject &selection)
{
    Q_UNUSED(selection)
    auto *shop = dynamic_cast<DataItemEcwid *>(editedDataItem());
    // The selection may hold another kind of component; the controls are then left as they were.
    if (!shop)
        return;
    mCode->setEditButtonText(HtmlCodeWidget::CodeKind::Component);
    mCode->setHtmlCode(&shop->htmlCode());
    ControlBinder::bind(mUrlCleaning, shop->urlCleaningPointer());
    // Binding the box from code emits no activated signal, so the warning has to be refreshed
    // here.
    updateGui();
}

void SheetEcwidMainWidget::updateGui()
{
    // With no current entry the data is invalid and converts to 0, the kind without clean
    // addresses, which hides both widgets.
    const bool htaccess = mUrlCleaning->currentData().toInt() == DataItemEcwid::CLEAN_URL_WITH_HTACCESS;
    mWarning->setVisible(htaccess);
    mSettings->setVisible(htaccess);
}

void SheetEcwidMainWidget::onChangeHtml()
{
    onModifyElementWithHTML();
    updateGui();
}

void SheetEcwidMainWidget::openSettings_htaccess()
{
    SettingsProjectDialog::execOnSheet(parentWidget(), QStringLiteral("sheet_htaccess"));
}

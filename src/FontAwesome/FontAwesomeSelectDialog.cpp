/*
 * Builds the icon dialog and ties its parts together. A category change gives the bridge new items
 * and starts a search; the bridge fills the grid and reports the end, which makes one row current.
 * That selection change fills the styles list, and accepting reads the current style item, which
 * carries both name and style. mChoice keeps the icon the dialog was opened with until then, so
 * each search can return to it.
 */
#include "FontAwesomeSelectDialog.h"

#include "FontAwesomePanelResultWidget.h"
#include "FontAwesomePanelStylesResultWidget.h"
#include "Search/FontAwesomeResultBrige.h"
#include "SearchLineEdit.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

const QString ICON_SET_SITE = QStringLiteral("https://fontawesome.com");

} // namespace

FontAwesomeSelectDialog::FontAwesomeSelectDialog(QWidget *parent, FontAwesomeIconData *icon)
    : Dialog(parent)
    , mIcon(icon)
    , mCategories(new QComboBox(this))
    , mSearch(new SearchLineEdit(this))
    , mResults(new FontAwesomePanelResultWidget(this))
    , mStyles(new FontAwesomePanelStylesResultWidget(this))
    , mBridge(new FontAwesomeResultBrige(mSearch->lineEdit(), mResults))
{
    setWindowTitle(tr("Choose an icon"));
    enableAutoSaveGeometry(QString());
    // A null record is allowed: the dialog then opens without an initial choice and accept writes
    // nothing back.
    if (mIcon)
        mChoice = *mIcon;
    // findIcon does not load, and a search within one category calls nothing else on this loader.
    mLoader.load();

    auto *layout = new QVBoxLayout(this);
    auto *description =
        new QLabel(tr("Font awesome description")
                       .replace(QStringLiteral("<link></link>"),
                                QStringLiteral("<a href=\"%1\">Font Awesome</a>").arg(ICON_SET_SITE)),
                   this);
    description->setTextFormat(Qt::RichText);
    description->setTextInteractionFlags(Qt::TextBrowserInteraction);
    description->setOpenExternalLinks(true);
    description->setWordWrap(true);
    layout->addWidget(description);

    auto *filters = new QHBoxLayout;
    filters->setContentsMargins(0, 0, 0, 0);
    filters->addWidget(mCategories);
    filters->addWidget(mSearch);
    mSearch->setPlaceholderText(tr("Search an icon"));
    mCategories->addItem(tr("All categories"), QString());
    for (const FontAwesomeCategory &category : mCategoryLoader.categories())
        mCategories->addItem(category.label(), category.key());
    layout->addLayout(filters);

    auto *lists = new QHBoxLayout;
    lists->addWidget(mResults, 10);
    mStyles->setFixedWidth(100);
    lists->addWidget(mStyles);
    layout->addLayout(lists, 10);

    layout->addSpacing(10);
    auto *warning = new QLabel(tr("Warning only free icon description"), this);
    warning->setWordWrap(true);
    layout->addWidget(warning);
    layout->addStretch();
    addDialogBox_OkCancel(layout);
    setMinimumSize(400, 350);

    connect(mCategories, qOverload<int>(&QComboBox::activated), this,
            &FontAwesomeSelectDialog::onChangeCategory);
    connect(mResults, &QListWidget::doubleClicked, this, &FontAwesomeSelectDialog::accept);
    connect(mResults, &QListWidget::itemSelectionChanged, this, &FontAwesomeSelectDialog::onSelectionChange);
    connect(mStyles, &QListWidget::doubleClicked, this, &FontAwesomeSelectDialog::accept);
    connect(mBridge, &FontAwesomeResultBrige::searchFinished, this, &FontAwesomeSelectDialog::onSearchFinish);
    // Starts the first search, with no text typed and the first entry of the combo box current;
    // its end then selects the initial icon.
    onChangeCategory();
}

QList<NamedItemList> FontAwesomeSelectDialog::searchItems(const QString &category)
{
    const QList<FontAwesomeCategory> categories = mCategoryLoader.categories();
    // Gathered over all categories, not just the chosen one: an icon in two categories gets two
    // labels and two keys, four words ahead of its own search terms.
    QHash<QString, QStringList> words;
    for (const FontAwesomeCategory &each : categories) {
        for (const QString &name : each.icons())
            words[name] << each.label() << each.key();
    }
    FontAwesomeCategory chosen;
    // A key that finds no category, as for the first entry of the combo box, gives every icon of
    // the catalogue.
    const QStringList names =
        mCategoryLoader.findCategory(category, &chosen) ? chosen.icons() : mLoader.allIconNames();
    QList<NamedItemList> items;
    for (const QString &name : names) {
        FontAwesomeIconEntry entry;
        if (mLoader.findIcon(name, &entry))
            items.append(NamedItemList(name, words.value(name) + entry.searchTerms()));
    }
    return items;
}

void FontAwesomeSelectDialog::onChangeCategory()
{
    mBridge->setItems(searchItems(mCategories->currentData().toString()));
    mBridge->launchSearch();
}

void FontAwesomeSelectDialog::onSearchFinish()
{
    // The styles list is left alone here, so it goes on showing the last icon.
    if (mResults->count() == 0)
        return;
    // Only accept changes mChoice: after a click on another icon, a new search still goes back to
    // the icon the dialog opened with, if it is found.
    const QString name = mChoice.key();
    if (!name.isEmpty()) {
        for (int row = 0; row < mResults->count(); ++row) {
            if (mResults->item(row)->data(FontAwesomePanelResultWidget::NameRole).toString() != name)
                continue;
            // This runs onSelectionChange directly, which fills the styles list; the loop below
            // can look for the style only after that.
            mResults->setCurrentRow(row);
            for (int style = 0; style < mStyles->count(); ++style) {
                if (mStyles->item(style)->data(FontAwesomePanelResultWidget::StylesRole).toString() ==
                    mChoice.style())
                    mStyles->setCurrentRow(style);
            }
            return;
        }
    }
    // Reached when there is no earlier choice or when the search did not find it.
    mResults->setCurrentRow(0);
}

void FontAwesomeSelectDialog::onSelectionChange()
{
    if (QListWidgetItem *current = mResults->currentItem())
        mStyles->showIcon(current->data(FontAwesomePanelResultWidget::NameRole).toString());
}

void FontAwesomeSelectDialog::accept()
{
    QListWidgetItem *style = mStyles->currentItem();
    // Returning before the base call keeps the dialog open.
    if (!style)
        return;
    // Both parts come from the styles list, not the grid: after a search without results the grid
    // is empty, yet the styles of the last icon can still be accepted.
    mChoice.setKey(style->data(FontAwesomePanelResultWidget::NameRole).toString());
    mChoice.setStyle(style->data(FontAwesomePanelResultWidget::StylesRole).toString());
    if (mIcon)
        *mIcon = mChoice;
    Dialog::accept();
}

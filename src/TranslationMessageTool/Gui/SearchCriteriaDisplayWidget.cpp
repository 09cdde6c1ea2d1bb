/*
 * Shows selectable chips for the pages a search found. refresh() rebuilds them from the page list
 * and the picks stored in the context; toggling one emits modified(), after which selectedKeys()
 * yields the picks for the context again. A pick thus survives a rebuild through the context, not
 * through its chip.
 */
#include "SearchCriteriaDisplayWidget.h"

#include "FlowLayout.h"
#include "Project/BasePage.h"
#include "SearchCriteriaDisplayWidgetItem.h"
#include "TranslationMessageTool/TranslationMessageToolContext.h"

#include <QLabel>
#include <QSet>
#include <QVBoxLayout>

namespace {

// Page chips made before the "..." chip ends the list.
const int MAX_PAGE_CHIPS_BEFORE_MORE = 10;

} // namespace

SearchCriteriaDisplayWidget::SearchCriteriaDisplayWidget(TranslationMessageToolContext *context,
                                                         QWidget *parent)
    : QWidget(parent), mContext(context)
{
    setMinimumHeight(60);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    mLabel = new QLabel(tr("Pages matching query"), this);
    mLabel->hide();
    layout->addWidget(mLabel);
    mFlow = new FlowLayout();
    layout->addLayout(mFlow);
    layout->addStretch();
}

QStringList SearchCriteriaDisplayWidget::selectedKeys() const
{
    QStringList keys;
    for (int i = 0; i < mFlow->count(); ++i) {
        const auto *chip = qobject_cast<SearchCriteriaDisplayWidgetItem *>(mFlow->itemAt(i)->widget());
        // The "..." chip has an empty key and is passed over.
        if (chip && !chip->key().isEmpty() && chip->isSelected())
            keys << chip->key();
    }
    return keys;
}

// The chips are destroyed at once, so this must not run inside a chip's own signal.
void SearchCriteriaDisplayWidget::removeChips()
{
    while (QLayoutItem *item = mFlow->takeAt(0)) {
        delete item->widget();
        delete item;
    }
}

void SearchCriteriaDisplayWidget::addChip(const QString &text, const QString &key, bool selected)
{
    // The chip gets its state before it is connected, so a rebuild does not emit modified() and
    // start another search.
    auto *chip =
        new SearchCriteriaDisplayWidgetItem(QLatin1Char(' ') + text + QLatin1Char(' '), key, selected, this);
    connect(chip, &SearchCriteriaDisplayWidgetItem::toggled, this, &SearchCriteriaDisplayWidget::modified);
    mFlow->addWidget(chip);
}

void SearchCriteriaDisplayWidget::refresh(const QList<BasePage *> &pages)
{
    setEnabled(false);
    removeChips();
    const QStringList picked = mContext->criterias.filteredPages();
    const QSet<QString> selected(picked.cbegin(), picked.cend());
    for (BasePage *page : pages) {
        // Counts the project chip too. The first ten chips see 0 to 9; a page that sees 10 is
        // still added as the eleventh, then "..." ends the list.
        const int before = mFlow->count();
        if (!page) {
            const QString key = SearchTranslationMessageCriterias::projectKey();
            addChip(key, key, selected.contains(key));
            continue;
        }
        addChip(page->displayName(), page->uid(), selected.contains(page->uid()));
        if (before >= MAX_PAGE_CHIPS_BEFORE_MORE) {
            auto *more = new SearchCriteriaDisplayWidgetItem(QStringLiteral("..."), QString(), false, this);
            // Disabled on its own, so that enabling the whole widget below does not enable it.
            more->setEnabled(false);
            mFlow->addWidget(more);
            break;
        }
    }
    mLabel->setVisible(mFlow->count() > 0);
    setEnabled(true);
}

/*
 * Shows the matches of an icon search in the result list. Each search gets a new thread, prepared
 * with the current items; its start empties the list and stops repainting, each match appends an
 * item and the end turns repainting on again. The list may be destroyed before the bridge, so each
 * of these steps tests the pointer first.
 */
#include "FontAwesomeResultBrige.h"

#include "FontAwesome/FontAwesomePanelResultWidget.h"
#include "FontAwesome/Search/FontAwesomeResultThread.h"
#include "ImageUtils.h"
#include "LogRecord.h"

#include <QSignalBlocker>

FontAwesomeResultBrige::FontAwesomeResultBrige(QLineEdit *lineEdit, FontAwesomePanelResultWidget *results)
    : GenericAutoSuggestBridge(lineEdit), mResults(results)
{}

void FontAwesomeResultBrige::onSearchStarted()
{
    if (!mResults)
        return;
    {
        // Emptying the list is no choice of the user: whoever follows the
        // current icon keeps the one shown before, with its style.
        const QSignalBlocker blocker(mResults);
        mResults->clear();
    }
    // A search replaced by a newer one reports no end, so repainting stays off until the newer one
    // finishes. These calls do not nest: one enabling call undoes several disabling ones.
    mResults->setUpdatesEnabled(false);
}

void FontAwesomeResultBrige::onSearchFinished()
{
    if (mResults)
        mResults->setUpdatesEnabled(true);
    emit searchFinished();
}

void FontAwesomeResultBrige::onSuggestionFound(const FontAwesomeThreadResultItem &item)
{
    if (!mResults)
        return;
    const FontAwesomeIconEntry entry = item.entry();
    auto *listItem = new QListWidgetItem(entry.name(), mResults);
    listItem->setData(FontAwesomePanelResultWidget::NameRole, entry.name());
    listItem->setData(FontAwesomePanelResultWidget::StylesRole, entry.styles());
    // An entry "address-book" whose first style is "solid" gets its label on the first line and
    // "address-book:solid" on the second.
    QString tip = entry.label() + QLatin1Char('\n') + entry.name();
    if (!entry.styles().isEmpty())
        tip += QLatin1Char(':') + entry.styles().first();
    listItem->setToolTip(tip);
    const QColor text = mResults->palette().color(QPalette::Active, QPalette::Text);
    listItem->setIcon(QIcon(QPixmap::fromImage(ImageUtils::colorize(item.preview(), text))));
}

void FontAwesomeResultBrige::prepareThread(GenericAutoSuggestThread *thread)
{
    auto *icons = qobject_cast<FontAwesomeResultThread *>(thread);
    if (!icons) {
        LOG_RECORD(LogRecord::Invariant) << "The icon search was given another search thread";
        return;
    }
    // The thread keeps its own list value, so a later setItems on the bridge does not disturb a
    // running search.
    icons->setItems(mItems);
    connect(icons, &FontAwesomeResultThread::suggestionFound, this,
            qOverload<const FontAwesomeThreadResultItem &>(&FontAwesomeResultBrige::onSuggestionFound));
}

GenericAutoSuggestThread *FontAwesomeResultBrige::createThread()
{
    return new FontAwesomeResultThread;
}

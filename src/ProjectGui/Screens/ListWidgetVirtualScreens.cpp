/*
 * Keeps a checkable list of the default screens in step with a stored choice of virtual screens.
 * setVirtualScreens() stores the choice and rebuilds the rows without check marks;
 * setWorkScreens() rebuilds them again and then sets flags and checks, so the choice becomes
 * visible only after it has run. Each row carries its record as text, and row changes come back
 * through onItemChange(), which rewrites the stored choice from the rows.
 */
#include "ListWidgetVirtualScreens.h"

#include <algorithm>

namespace {

// Passes on the result of fromString(); both callers skip the row when it is false.
bool readRecord(const QListWidgetItem *item, VirtualScreenSettings *record)
{
    return record->fromString(item->data(Qt::UserRole).toString());
}

bool hasTarget(const QList<VirtualScreenSettings> &screens, const ScreenResponsive &target)
{
    return std::any_of(screens.begin(), screens.end(), [&target](const VirtualScreenSettings &screen) {
        return screen.screenTarget() == target;
    });
}

} // namespace

ListWidgetVirtualScreens::ListWidgetVirtualScreens(QWidget *parent) : QListWidget(parent)
{
    setAlternatingRowColors(true);
    setAttribute(Qt::WA_MacShowFocusRect, false);
    connect(this, &QListWidget::itemChanged, this, &ListWidgetVirtualScreens::onItemChange);
}

QString ListWidgetVirtualScreens::rowText(const VirtualScreenSettings &record) const
{
    const ScreenResponsive screen = record.screenTarget();
    QString text = QStringLiteral("%1 (%2px)").arg(screen.displayName()).arg(screen.width());
    if (!mShowDetails)
        return text;
    const ScreenResponsive source = record.sourceAmong(mWorkScreens);
    // The comparison is exact, so a factor of 1.004 still adds the text, printed as 1.00.
    const double factor = source.ratioTo(screen);
    if (factor != 1.0)
        text += QStringLiteral(" Source=%1px (scaling : %2)").arg(source.width()).arg(factor, 0, 'f', 2);
    return text;
}

void ListWidgetVirtualScreens::setVirtualScreens(const QList<VirtualScreenSettings> &screens)
{
    mVirtualScreens = screens;
    clear();
    // If two records share a target, the later one wins. A record whose target is not a default
    // screen gets no row, so it leaves the stored choice once setWorkScreens() has run.
    QMap<ScreenResponsive, VirtualScreenSettings> byTarget;
    for (const VirtualScreenSettings &screen : screens)
        byTarget.insert(screen.screenTarget(), screen);
    for (const ScreenResponsive &screen : ScreenResponsive::defaultScreens()) {
        VirtualScreenSettings record =
            byTarget.value(screen, VirtualScreenSettings(screen, ScreenResponsive()));
        // Filled before it joins the list, so that no itemChanged is emitted.
        auto *item = new QListWidgetItem(rowText(record));
        item->setData(Qt::UserRole, record.toString());
        addItem(item);
    }
}

void ListWidgetVirtualScreens::setWorkScreens(const QList<ScreenResponsive> &screens)
{
    // Stored before the rebuild, because rowText() looks up each source among these screens.
    mWorkScreens = screens;
    // The loop below needs this copy: the first setFlags() already triggers onItemChange() while
    // no row is checked yet, which empties mVirtualScreens.
    const QList<VirtualScreenSettings> chosen = mVirtualScreens;
    setVirtualScreens(chosen);
    // Each change below emits itemChanged: the stored choice follows the rows.
    for (int i = 0; i < count(); ++i) {
        QListWidgetItem *row = item(i);
        VirtualScreenSettings record;
        if (!readRecord(row, &record))
            continue;
        const ScreenResponsive target = record.screenTarget();
        const bool isWork = mWorkScreens.contains(target);
        Qt::ItemFlags flags = (row->flags() & ~Qt::ItemIsSelectable) | Qt::ItemIsUserCheckable;
        flags.setFlag(Qt::ItemIsEnabled, !isWork);
        row->setFlags(flags);
        // A work screen is checked whatever was chosen, but its row is disabled, so
        // checkedVirtualScreens() leaves it out. Other rows are checked only if their target was
        // chosen.
        row->setCheckState(isWork || hasTarget(chosen, target) ? Qt::Checked : Qt::Unchecked);
    }
}

QList<VirtualScreenSettings> ListWidgetVirtualScreens::checkedVirtualScreens() const
{
    QList<VirtualScreenSettings> checked;
    for (int i = 0; i < count(); ++i) {
        const QListWidgetItem *row = item(i);
        VirtualScreenSettings record;
        if ((row->flags() & Qt::ItemIsEnabled) && row->checkState() == Qt::Checked &&
            readRecord(row, &record))
            checked.append(record);
    }
    return checked;
}

// Compares the checked rows with the stored choice by position and by target only. While the
// targets match, the stored records stay untouched, even if a row's source differs.
void ListWidgetVirtualScreens::onItemChange(QListWidgetItem *item)
{
    const QList<VirtualScreenSettings> checked = checkedVirtualScreens();
    bool differs = checked.size() != mVirtualScreens.size();
    for (int i = 0; !differs && i < checked.size(); ++i)
        differs = checked.at(i).screenTarget() != mVirtualScreens.at(i).screenTarget();
    if (differs)
        mVirtualScreens = checked;
}

/*
 * Shows the project's languages as table rows, in the order of the list in the working copy. The
 * table keeps no model of its own: refresh() rebuilds the rows from the working copy, and the
 * first cell of each carries the entry's code, by which a row is found again. Moving a language
 * changes the working copy, then rebuilds the table, selects the moved row and emits modified.
 */
#include "MultiLangTableWidget.h"

#include "FactoryModuleApiTranslate.h"
#include "LangChooserDialog.h"
#include "LocalizationHelpers.h"
#include "Project/ProjectData.h"
#include "TrApiModule_Base.h"

#include <QCoreApplication>
#include <QHeaderView>

namespace {

// The flags leave out editing, so cells can be selected but not typed in. The user role is set
// only when data is given, so other cells return an invalid variant for it.
QTableWidgetItem *cell(const QString &text, const QVariant &data = QVariant())
{
    auto *item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    if (data.isValid())
        item->setData(Qt::UserRole, data);
    return item;
}

// Gives the list's member function the plain signature that moveSelection() takes as a pointer;
// moveDown below does the same.
bool moveUp(ProjectData *data, const QString &code)
{
    return data->langSettings().moveUp(code);
}

bool moveDown(ProjectData *data, const QString &code)
{
    return data->langSettings().moveDown(code);
}

} // namespace

MultiLangTableWidget::MultiLangTableWidget(QWidget *parent, ProjectData *workingCopy)
    : QTableWidget(parent), mWorkingCopy(workingCopy)
{
    setAlternatingRowColors(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setShowGrid(true);
    // The row order is the order of the languages themselves, so sorting by a column would
    // misrepresent it.
    setSortingEnabled(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    verticalHeader()->hide();
}

// Selects the first row with this code; if there is none, the selection stays as it is.
void MultiLangTableWidget::selectCode(const QString &code)
{
    for (int row = 0; row < rowCount(); ++row) {
        if (codeAt(row) == code) {
            selectRow(row);
            return;
        }
    }
}

// A row without a first cell gives an empty code.
QString MultiLangTableWidget::codeAt(int row) const
{
    const QTableWidgetItem *first = item(row, 0);
    return first ? first->data(Qt::UserRole).toString() : QString();
}

void MultiLangTableWidget::refresh()
{
    const TrApiModule_Base *plugin =
        FactoryModuleApiTranslate::getPlugin(ZqAutoTrProjectSettings::pluginKey());
    if (!plugin)
        return;
    const ProjectLangSettings &languages = mWorkingCopy->langSettings();
    const QList<ProjectLangSettingsEntry> entries = languages.entries();
    // clear() drops the cells, the headers and the selection but keeps the dimensions, so the
    // column count is set again below. It must come before the labels, since labels beyond the
    // last column are ignored.
    clear();
    QStringList headers{QCoreApplication::translate("WidgetUniqueLang", "Site language"),
                        QCoreApplication::translate("WidgetUniqueLang", "Publication folder")};
    const bool autoTranslation = mWorkingCopy->autoTranslation().isEnabled();
    if (autoTranslation)
        headers << QCoreApplication::translate("WidgetUniqueLang", "Auto translation");
    setColumnCount(headers.size());
    setHorizontalHeaderLabels(headers);
    setRowCount(entries.size());
    for (int row = 0; row < entries.size(); ++row) {
        const ProjectLangSettingsEntry &entry = entries.at(row);
        const QString iso = entry.isoCode();
        // The user role holds code(), not the iso code shown as text: codeAt() and the move
        // functions identify the entry by it.
        QTableWidgetItem *language =
            cell(iso.isEmpty() ? QString() : LocalizationHelpers::labelLanguage(iso, true), entry.code());
        const QString flag = LangChooserDialog::pixmapFlagFromLang(iso);
        if (!flag.isEmpty())
            language->setIcon(QIcon(flag));
        setItem(row, 0, language);
        const QString folder = entry.publicationFolder(languages);
        setItem(row, 1, cell(QStringLiteral("/%1").arg(folder), folder));
        // The third column exists only while automatic translation is on. A language the plugin
        // does not handle gets an empty cell there.
        if (autoTranslation)
            setItem(row, 2, cell(plugin->compliantWithAPI(iso) ? autoTranslationText(entry) : QString()));
    }
}

QString MultiLangTableWidget::autoTranslationText(const ProjectLangSettingsEntry &entry) const
{
    // The stored reference is compared as it is written: a reference in
    // another case is not shown as such here.
    if (entry.isoCode() == mWorkingCopy->autoTranslation().langReference())
        return tr("Translation reference language");
    // Tested after the reference, so a reference language that also has the flag set is shown as
    // the reference.
    if (entry.isAutoTrEnabled())
        return QStringLiteral("[ ") + tr("Tr Activated") + QStringLiteral(" ]");
    return QString();
}

void MultiLangTableWidget::upLang()
{
    moveSelection(&moveUp);
}

void MultiLangTableWidget::downLang()
{
    moveSelection(&moveDown);
}

// The codes are collected before anything moves, because refresh() replaces all the items and row
// numbers read earlier would no longer point to the same languages.
void MultiLangTableWidget::moveSelection(bool (*move)(ProjectData *, const QString &))
{
    QStringList codes;
    for (const QModelIndex &index : selectionModel()->selectedRows(0))
        codes << codeAt(index.row());
    for (const QString &code : codes) {
        move(mWorkingCopy, code);
        // The rebuild loses the selection, so the moved language is selected again by its code at
        // its new row before modified is emitted.
        refresh();
        selectCode(code);
        emit modified();
    }
    // Gives the keyboard focus back to the table, for instance after a click on a button outside
    // it.
    setFocus();
}

/*
 * Couples a list of categories with a stack of sheets. The rows of the list, mSheets, mSubtitles
 * and mNotices run in parallel: addSheet() appends to each, and one row number serves them all. A
 * change of row, by the user or by setCurrentSheet(), reaches onCurrentRowChanged(), which
 * switches the stack and the titles. validateSheets() works in two passes, storing the input of
 * the sheets first and committing only when none has refused.
 */
#include "SettingsCategorizedDialog.h"

#include "BaseSettingsSheet.h"
#include "ColorUtils.h"
#include "DrawUtils.h"
#include "MessageBoxKalve.h"
#include "SettingsSheetCheckInfos.h"
#include "SettingsSheetValidationStatus.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

const int CATEGORY_WIDTH = 260;

// Plain text keeps a title or notice containing "<b>" from being read as markup.
QLabel *wrappedLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

SettingsCategorizedDialog::SettingsCategorizedDialog(QWidget *parent) : Dialog(parent)
{
    auto *layout = new QVBoxLayout(this);
    auto *row = new QHBoxLayout();
    layout->addLayout(row, 1);

    mCategories = new QListWidget(this);
    mCategories->setObjectName(QStringLiteral("list_categories"));
    mCategories->setFixedWidth(CATEGORY_WIDTH);
    mCategories->setSelectionMode(QAbstractItemView::SingleSelection);
    row->addWidget(mCategories);

    auto *sheetArea = new QVBoxLayout();
    row->addLayout(sheetArea, 1);
    mTitle = new QLabel(this);
    mTitle->setObjectName(QStringLiteral("label_sheet_title"));
    DrawUtils::setWidgetTextBold(mTitle);
    QFont titleFont = mTitle->font();
    // Relative to the label's own font: 10 points become 14.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.4);
    mTitle->setFont(titleFont);
    sheetArea->addWidget(mTitle);
    mSubtitle = wrappedLabel(QString(), this);
    mSubtitle->setObjectName(QStringLiteral("label_sheet_subtitle"));
    sheetArea->addWidget(mSubtitle);
    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    mStack = new QStackedWidget(scroll);
    scroll->setWidget(mStack);
    sheetArea->addWidget(scroll, 1);

    addDialogBox_OkCancel(layout);
    // Connected before a sheet exists, so that the first setCurrentRow(0) in addSheet() already
    // fills the title and the stack.
    connect(mCategories, &QListWidget::currentRowChanged, this,
            &SettingsCategorizedDialog::onCurrentRowChanged);
    resize(1040, 720);
}

void SettingsCategorizedDialog::addSheet(BaseSettingsSheet *sheet, const QString &subtitle,
                                         const QString &shortcut)
{
    // The lists are filled before the list item is made, because the handlers look the sheet up by
    // its row.
    mSheets.append(sheet);
    mSubtitles.append(subtitle);
    // The stack becomes the sheet's parent, and so destroys it with the dialog.
    mStack->addWidget(sheet);
    if (!shortcut.isEmpty())
        mShortcuts.insert(shortcut, sheet);
    connect(sheet, &BaseSettingsSheet::settingsChanged, this, &SettingsCategorizedDialog::refreshNotices);

    auto *category = new QWidget(mCategories);
    auto *categoryLayout = new QVBoxLayout(category);
    categoryLayout->setContentsMargins(8, 6, 8, 6);
    categoryLayout->setSpacing(1);
    QLabel *title = wrappedLabel(sheet->title(), category);
    DrawUtils::setWidgetTextBold(title);
    categoryLayout->addWidget(title);
    if (!subtitle.isEmpty()) {
        QLabel *subtitleLabel = wrappedLabel(subtitle, category);
        QFont small = subtitleLabel->font();
        small.setPointSizeF(small.pointSizeF() * 0.9);
        subtitleLabel->setFont(small);
        categoryLayout->addWidget(subtitleLabel);
    }
    QLabel *notice = wrappedLabel(QString(), category);
    notice->setObjectName(QStringLiteral("label_category_notice"));
    categoryLayout->addWidget(notice);
    mNotices.append(notice);

    auto *item = new QListWidgetItem(mCategories);
    item->setToolTip(sheet->title());
    mCategories->setItemWidget(item, category);
    // Must follow the append to mNotices, which it reads, and come before the size hint below,
    // which depends on whether the notice is visible.
    refreshNotice(mSheets.size() - 1);
    // setItemWidget() does not size the item, hence this hint: 260 - 20 = 240 wide, and as high as
    // the labels ask.
    item->setSizeHint(QSize(CATEGORY_WIDTH - 20, category->sizeHint().height()));
    if (mSheets.size() == 1)
        mCategories->setCurrentRow(0);
}

BaseSettingsSheet *SettingsCategorizedDialog::currentSheet() const
{
    // With no current row the index is -1, for which value() gives null.
    return mSheets.value(mCategories->currentRow());
}

void SettingsCategorizedDialog::setCurrentSheet(BaseSettingsSheet *sheet)
{
    const int row = mSheets.indexOf(sheet);
    if (row >= 0)
        mCategories->setCurrentRow(row);
}

bool SettingsCategorizedDialog::setCurrentSheetShortcut(const QString &key)
{
    BaseSettingsSheet *sheet = mShortcuts.value(key);
    if (!sheet)
        return false;
    setCurrentSheet(sheet);
    return true;
}

void SettingsCategorizedDialog::refreshNotices()
{
    for (int row = 0; row < mSheets.size(); ++row)
        refreshNotice(row);
}

bool SettingsCategorizedDialog::validateSheets()
{
    for (BaseSettingsSheet *sheet : mSheets) {
        SettingsSheetValidationStatus status;
        if (sheet->validAndSave(&status))
            continue;
        // The refusing sheet is brought up before the message, so the user sees what the message
        // is about. The sheets after it are not asked.
        setCurrentSheet(sheet);
        if (!status.errorString.isEmpty())
            MessageBoxKalve::warning(this, QString(), status.errorString, QMessageBox::Ok);
        return false;
    }
    // Reached only when no sheet refused: if the second of three refuses, the first has stored its
    // input but nothing has been committed.
    for (BaseSettingsSheet *sheet : qAsConst(mSheets))
        sheet->commitAccepted();
    mPalette.commit();
    return true;
}

void SettingsCategorizedDialog::onCurrentRowChanged(int row)
{
    // Row -1, when nothing is current, gives null and leaves the display as it is.
    BaseSettingsSheet *sheet = mSheets.value(row);
    if (!sheet)
        return;
    mStack->setCurrentWidget(sheet);
    mTitle->setText(sheet->title());
    mSubtitle->setText(mSubtitles.at(row));
    mSubtitle->setVisible(!mSubtitles.at(row).isEmpty());
}

void SettingsCategorizedDialog::refreshNotice(int row)
{
    QLabel *notice = mNotices.at(row);
    SettingsSheetCheckInfos infos;
    const bool shown = mSheets.at(row)->checkInformationSettings(&infos) && !infos.text().isEmpty();
    notice->setText(shown ? infos.text() : QString());
    notice->setVisible(shown);
    QPalette palette = notice->palette();
    // A negative kind takes the list's palette again; otherwise a label coloured for an earlier
    // notice of kind 3 would keep that colour.
    if (infos.customColorSubtitle() >= 0)
        palette.setColor(QPalette::WindowText, ColorUtils::bootstrapColorText(infos.customColorSubtitle()));
    else
        palette = mCategories->palette();
    notice->setPalette(palette);
}

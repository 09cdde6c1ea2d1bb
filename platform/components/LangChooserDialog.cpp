/*
 * Lists the languages and regional forms Qt knows and returns the codes of the selected rows.
 * fill() builds the rows once, storing each code under Qt::UserRole; selection, marking and
 * results read it back from there. Codes are compared in lower case, but returned as Qt spells
 * them.
 */
#include "LangChooserDialog.h"

#include "LocalizationHelpers.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Every language code of the locale data ("fr") and every regional form
// of one ("fr_CA").
QStringList knownIsoCodes()
{
    // A set, because many locales share a language: each regional form of French adds "fr" again.
    QSet<QString> codes;
    const QList<QLocale> locales =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyCountry);
    for (const QLocale &locale : locales) {
        // The C locale is no language a user could choose.
        if (locale.language() == QLocale::C)
            continue;
        const QString name = locale.name();
        codes << name << name.section(QLatin1Char('_'), 0, 0);
    }
    // A set has no fixed order; fill() sorts the result by label.
    return codes.values();
}

QSet<QString> lowerCased(const QStringList &codes)
{
    QSet<QString> lower;
    for (const QString &code : codes)
        lower << code.toLower();
    return lower;
}

} // namespace

LangChooserDialog::LangChooserDialog(QWidget *parent, const QStringList &usedIsoCodes)
    : Dialog(parent), mList(new QListWidget(this))
{
    setWindowTitle(tr("Choose a language"));
    auto *layout = new QVBoxLayout(this);
    mList->setObjectName(QStringLiteral("list_languages"));
    layout->addWidget(mList);
    fill(usedIsoCodes);
    // mOk must be set before updateOkButton can run, whether by the signal or by the call below.
    mOk = addDialogBox_OkCancel(layout)->button(QDialogButtonBox::Ok);
    connect(mList, &QListWidget::itemSelectionChanged, this, &LangChooserDialog::updateOkButton);
    connect(mList, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    updateOkButton();
    resize(420, 520);
}

void LangChooserDialog::setMultiSelection(bool multi)
{
    mList->setSelectionMode(multi ? QAbstractItemView::ExtendedSelection
                                  : QAbstractItemView::SingleSelection);
}

// Replaces the codes given before; rows no longer among them lose their mark.
void LangChooserDialog::setCommonIsoCode(const QStringList &isoCodes)
{
    mSupported = lowerCased(isoCodes);
    markSupported();
}

QString LangChooserDialog::selectedCode() const
{
    // value(0) gives an empty string for an empty list, where at(0) would not be allowed.
    return selectedCodes().value(0);
}

QStringList LangChooserDialog::selectedCodes() const
{
    QStringList codes;
    // Walks the rows to get the list's order, which selectedItems() does not promise.
    for (int row = 0; row < mList->count(); ++row) {
        const QListWidgetItem *item = mList->item(row);
        if (item->isSelected())
            codes << item->data(Qt::UserRole).toString();
    }
    return codes;
}

QString LangChooserDialog::pixmapFlagFromLang(const QString &isoCode)
{
    Q_UNUSED(isoCode)
    return QString();
}

void LangChooserDialog::fill(const QStringList &usedIsoCodes)
{
    const QSet<QString> used = lowerCased(usedIsoCodes);
    QList<QPair<QString, QString>> languages;
    for (const QString &code : knownIsoCodes())
        languages.append({LocalizationHelpers::labelLanguage(code, true), code});
    // Pairs compare by label first, then by code, so equal labels still have a fixed order.
    std::sort(languages.begin(), languages.end());
    for (const auto &language : languages) {
        auto *item = new QListWidgetItem(language.first, mList);
        item->setData(Qt::UserRole, language.second);
        // A row without these flags cannot be selected, so a used code does not come back from
        // selectedCodes.
        if (used.contains(language.second.toLower()))
            item->setFlags(item->flags() & ~(Qt::ItemIsEnabled | Qt::ItemIsSelectable));
    }
}

void LangChooserDialog::markSupported()
{
    for (int row = 0; row < mList->count(); ++row) {
        QListWidgetItem *item = mList->item(row);
        // The whole code must match: "fr" marks the row "fr" but not "fr_CA".
        const bool supported = mSupported.contains(item->data(Qt::UserRole).toString().toLower());
        QFont font = item->font();
        font.setBold(supported);
        item->setFont(font);
        item->setToolTip(supported ? tr("Automatic translation available") : QString());
    }
}

// Selection decides here, not the current row: OK needs at least one selected language.
void LangChooserDialog::updateOkButton()
{
    mOk->setEnabled(!mList->selectedItems().isEmpty());
}

/*
 * Shows the language of a site that uses a single one and lets the user change it. Both the label
 * and the change concern the first entry of the working copy's language list; further entries are
 * left alone.
 */
#include "WidgetUniqueLang.h"

#include "LangChooserDialog.h"
#include "LocalizationHelpers.h"
#include "Project/ProjectData.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

WidgetUniqueLang::WidgetUniqueLang(QWidget *parent, ProjectData *workingCopy)
    : QWidget(parent), mWorkingCopy(workingCopy), mLanguage(new QLabel(this))
{
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(new QLabel(tr("Site language"), this));
    layout->addWidget(new QLabel(QStringLiteral(" : "), this));
    mLanguage->setTextFormat(Qt::PlainText);
    QFont bold = mLanguage->font();
    bold.setBold(true);
    mLanguage->setFont(bold);
    layout->addWidget(mLanguage);
    layout->addStretch();
    auto *change = new QPushButton(tr("change Language"), this);
    layout->addWidget(change);
    layout->addStretch();
    connect(change, &QPushButton::clicked, this, &WidgetUniqueLang::onChangelanguage);
    refreshLabel();
}

void WidgetUniqueLang::refreshLabel()
{
    const QList<ProjectLangSettingsEntry> &entries = mWorkingCopy->langSettings().entries();
    // With no entry the label is empty. The same text also becomes the window title.
    const QString label =
        entries.isEmpty() ? QString() : LocalizationHelpers::labelLanguage(entries.first().isoCode(), true);
    mLanguage->setText(label);
    setWindowTitle(label);
}

void WidgetUniqueLang::onChangelanguage()
{
    ProjectLangSettings &languages = mWorkingCopy->langSettings();
    // first() must not be called on an empty list, so the slot ends before opening the chooser.
    if (languages.entries().isEmpty())
        return;
    LangChooserDialog chooser(this, QStringList());
    if (chooser.exec() != QDialog::Accepted)
        return;
    // A copy of the entry is changed and handed back through updateEntry(). Only the iso code is
    // set, so the site's language changes without a new entry being added.
    ProjectLangSettingsEntry first = languages.entries().first();
    first.setIsoCode(chooser.selectedCode());
    languages.updateEntry(first);
    refreshLabel();
}

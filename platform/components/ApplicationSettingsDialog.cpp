/*
 * Shows the application's preferences and an About page with the licences found in the data
 * folder, and stores the preferences on acceptance. The constructor builds both sheets; callers
 * can then add their own widgets to the preference sheet. A newly chosen working folder stays in
 * the dialog until accept(), which validates the sheets, applies the folder, has each added widget
 * save itself and writes the user settings last. Cancelling therefore leaves the stored folder as
 * it was.
 */
#include "ApplicationSettingsDialog.h"

#include "ApplicationUtils.h"
#include "BaseSettingsSheet.h"
#include "CoreApplicationUtils.h"
#include "DrawUtils.h"
#include "FilePickerDialog.h"
#include "LocalisationTools.h"
#include "LogRecord.h"
#include "MessageBoxKalve.h"
#include "UserApplicationSettings.h"
#include "WorkingProjectFolderHelper.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

ApplicationSettingsDialog::ApplicationSettingsDialog(QWidget *parent, const QString &shortcut)
    : SettingsCategorizedDialog(parent)
{
    addSheet(buildPreferenceSheet(), QString(), SHEET_PREFERENCE);
    addSheet(buildAboutSheet(), QString(), SHEET_ABOUT);
    // Comes after both addSheet() calls, as the sheet to show has to exist before it can be made
    // current.
    setCurrentSheetShortcut(shortcut);
    enableAutoSaveGeometry();
}

BaseSettingsSheet *ApplicationSettingsDialog::buildPreferenceSheet()
{
    auto *sheet = new BaseSettingsSheet(LocalisationTools::trQtMessages(0), this);
    sheet->setObjectName(QStringLiteral("sheet_preference"));
    auto *layout = new QVBoxLayout(sheet);
    auto *folderTitle = new QLabel(tr("Working folder"), sheet);
    DrawUtils::setWidgetTextBold(folderTitle);
    layout->addWidget(folderTitle);
    auto *folderRow = new QHBoxLayout();
    mWorkingFolder = WorkingProjectFolderHelper::getCustomFolder(true);
    mWorkingFolderLabel = new QLabel(QDir::toNativeSeparators(mWorkingFolder), sheet);
    mWorkingFolderLabel->setObjectName(QStringLiteral("label_working_folder"));
    // Plain text keeps a folder name containing something like "<b>" from being read as markup.
    mWorkingFolderLabel->setTextFormat(Qt::PlainText);
    mWorkingFolderLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    folderRow->addWidget(mWorkingFolderLabel);
    auto *choose = new QToolButton(sheet);
    choose->setObjectName(QStringLiteral("bt_working_folder"));
    choose->setText(QStringLiteral("..."));
    choose->setToolTip(tr("Choose the folder where your projects are kept"));
    connect(choose, &QToolButton::clicked, this, &ApplicationSettingsDialog::chooseWorkingFolder);
    folderRow->addWidget(choose);
    folderRow->addStretch();
    layout->addLayout(folderRow);
    layout->addSpacing(10);
    // An empty slot between the folder row and the final stretch: addPreferenceWidget() fills it
    // later, and the widgets stay packed under the row.
    mPreferenceLayout = new QVBoxLayout();
    layout->addLayout(mPreferenceLayout);
    layout->addStretch();
    return sheet;
}

void ApplicationSettingsDialog::chooseWorkingFolder()
{
    const QString chosen = FilePickerDialog::getExistingDirectory(this, mWorkingFolder);
    // An empty path means that no folder was picked; the previous choice stays.
    if (chosen.isEmpty())
        return;
    // cleanPath() drops a trailing slash, so "/home/me/sites" and "/home/me/sites/" both become
    // "/home/me/sites/". Only the member and the label change here; accept() applies the folder.
    mWorkingFolder = QDir::cleanPath(chosen) + QLatin1Char('/');
    mWorkingFolderLabel->setText(QDir::toNativeSeparators(mWorkingFolder));
}

BaseSettingsSheet *ApplicationSettingsDialog::buildAboutSheet()
{
    auto *sheet = new BaseSettingsSheet(tr("About"), this);
    sheet->setObjectName(QStringLiteral("sheet_about"));
    auto *layout = new QVBoxLayout(sheet);
    auto *name = new QLabel(CoreApplicationUtils::applicationName(), sheet);
    name->setObjectName(QStringLiteral("label_application_name"));
    name->setTextFormat(Qt::PlainText);
    DrawUtils::setWidgetTextBold(name);
    layout->addWidget(name);
    auto *version = new QLabel(tr("Version %1").arg(CoreApplicationUtils::applicationVersion()), sheet);
    version->setObjectName(QStringLiteral("label_application_version"));
    version->setTextFormat(Qt::PlainText);
    layout->addWidget(version);
    layout->addSpacing(10);
    layout->addWidget(new QLabel(tr("Third-party files and their licences"), sheet));
    auto *licences = new QPlainTextEdit(sheet);
    licences->setObjectName(QStringLiteral("text_licences"));
    licences->setReadOnly(true);
    licences->setPlainText(licencesText());
    // The stretch factor gives the licences the sheet's spare height.
    layout->addWidget(licences, 1);
    return sheet;
}

// Joins the licence files found at any depth under the data folder into one text, each under a
// heading with its path relative to that folder. A file that cannot be opened is logged and left
// out, and the others still appear.
QString ApplicationSettingsDialog::licencesText()
{
    const QDir data(ApplicationUtils::pathDatas());
    QStringList files;
    // A file matching several of the patterns is still listed once, since the iterator tests each
    // file against the whole set.
    QDirIterator found(data.path(),
                       {QStringLiteral("*LICENSE*"), QStringLiteral("*license*"),
                        QStringLiteral("*COPYRIGHT*"), QStringLiteral("LGPL-*")},
                       QDir::Files, QDirIterator::Subdirectories);
    while (found.hasNext())
        files << found.next();
    // QDirIterator promises no order; sorting keeps the text the same from one opening to the
    // next.
    files.sort();
    QString text;
    for (const QString &path : files) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            LOG_RECORD(LogRecord::Failure) << "The licence " << path << " could not be read";
            continue;
        }
        // The two-argument arg() fills both places in one pass, so a "%1" or "%2" inside a licence
        // is left as it stands.
        text += QStringLiteral("== %1 ==\n%2\n\n")
                    .arg(data.relativeFilePath(path), QString::fromUtf8(file.readAll()));
    }
    return text;
}

// The layout makes the widget a child of the sheet. To take part in accept() the widget needs a
// slot save() without arguments; one without it is displayed but not called.
void ApplicationSettingsDialog::addPreferenceWidget(QWidget *widget)
{
    mPreferenceLayout->addWidget(widget);
    mPreferenceWidgets.append(widget);
}

void ApplicationSettingsDialog::accept()
{
    // A sheet that refuses its values keeps the dialog open, with nothing applied yet.
    if (!validateSheets())
        return;
    if (mWorkingFolder != WorkingProjectFolderHelper::getCustomFolder(true))
        WorkingProjectFolderHelper::setCustomFolder(mWorkingFolder);
    for (const QPointer<QWidget> &widget : qAsConst(mPreferenceWidgets)) {
        // The QPointer is null once its widget has been destroyed, and such a widget is skipped.
        // indexOfSlot() returns -1 when the class and its bases have no such slot.
        if (widget && widget->metaObject()->indexOfSlot("save()") >= 0)
            QMetaObject::invokeMethod(widget, "save");
    }
    UserApplicationSettings *settings = UserApplicationSettings::settings();
    QString error;
    // Written after the widgets' save(), so that values they put into the settings object are
    // included. Without a settings object the error text stays empty.
    if (!settings || !settings->saveSettings(&error)) {
        MessageBoxKalve::warning(this, QString(), tr("The preferences could not be saved: %1").arg(error),
                                 QMessageBox::Ok);
        // The dialog stays open, so the user can press OK again, which runs all the steps anew, or
        // cancel.
        return;
    }
    SettingsCategorizedDialog::accept();
}

#include "ApplicationSettingsDialog.h"

#include "ApplicationUtils.h"
#include "BaseSettingsSheet.h"
#include "CoreApplicationUtils.h"
#include "DrawUtils.h"
#include "LocalisationTools.h"
#include "LogRecord.h"
#include "MessageBoxKalve.h"
#include "UserApplicationSettings.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QMetaObject>
#include <QPlainTextEdit>
#include <QVBoxLayout>

ApplicationSettingsDialog::ApplicationSettingsDialog(QWidget *parent, const QString &shortcut)
    : SettingsCategorizedDialog(parent)
{
    addSheet(buildPreferenceSheet(), QString(), SHEET_PREFERENCE);
    addSheet(buildAboutSheet(), QString(), SHEET_ABOUT);
    setCurrentSheetShortcut(shortcut);
    enableAutoSaveGeometry();
}

BaseSettingsSheet *ApplicationSettingsDialog::buildPreferenceSheet()
{
    auto *sheet = new BaseSettingsSheet(LocalisationTools::trQtMessages(0), this);
    sheet->setObjectName(QStringLiteral("sheet_preference"));
    auto *layout = new QVBoxLayout(sheet);
    mPreferenceLayout = new QVBoxLayout();
    layout->addLayout(mPreferenceLayout);
    layout->addStretch();
    return sheet;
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
    layout->addWidget(licences, 1);
    return sheet;
}

QString ApplicationSettingsDialog::licencesText()
{
    const QDir data(ApplicationUtils::pathDatas());
    QStringList files;
    QDirIterator found(data.path(),
                       {QStringLiteral("*LICENSE*"), QStringLiteral("*license*"),
                        QStringLiteral("*COPYRIGHT*"), QStringLiteral("LGPL-*")},
                       QDir::Files, QDirIterator::Subdirectories);
    while (found.hasNext())
        files << found.next();
    files.sort();
    QString text;
    for (const QString &path : files) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            LOG_RECORD(LogRecord::Failure) << "The licence " << path << " could not be read";
            continue;
        }
        text += QStringLiteral("== %1 ==\n%2\n\n")
                    .arg(data.relativeFilePath(path), QString::fromUtf8(file.readAll()));
    }
    return text;
}

void ApplicationSettingsDialog::addPreferenceWidget(QWidget *widget)
{
    mPreferenceLayout->addWidget(widget);
    mPreferenceWidgets.append(widget);
}

void ApplicationSettingsDialog::accept()
{
    if (!validateSheets())
        return;
    for (const QPointer<QWidget> &widget : qAsConst(mPreferenceWidgets)) {
        if (widget && widget->metaObject()->indexOfSlot("save()") >= 0)
            QMetaObject::invokeMethod(widget, "save");
    }
    UserApplicationSettings *settings = UserApplicationSettings::settings();
    QString error;
    if (!settings || !settings->saveSettings(&error)) {
        MessageBoxKalve::warning(this, QString(), tr("The preferences could not be saved: %1").arg(error),
                                 QMessageBox::Ok);
        return;
    }
    SettingsCategorizedDialog::accept();
}

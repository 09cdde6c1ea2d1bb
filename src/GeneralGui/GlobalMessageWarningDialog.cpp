/*
 * Builds a fixed-size notice with a backup heading, a description, a picture and a check box, and
 * writes each change of the box to the application settings.
 */
#include "GlobalMessageWarningDialog.h"

#include "CoreAppUrlUtils.h"
#include "Project/AppSettings.h"

#include <QCheckBox>
#include <QFont>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

GlobalMessageWarningDialog::GlobalMessageWarningDialog(QWidget *parent) : Dialog(parent)
{
    setWindowTitle(tr("Trevandi will improve title"));
    auto *layout = new QVBoxLayout(this);

    auto *backup = new QLabel(tr("Need backup"), this);
    QFont font = backup->font();
    font.setPixelSize(16);
    backup->setFont(font);
    backup->setWordWrap(true);
    layout->addWidget(backup);

    auto *description = new QLabel(tr("Trevandi will improve description"), this);
    description->setMargin(8);
    description->setWordWrap(true);
    layout->addWidget(description);

    auto *picture = new QLabel(this);
    // The picture is fitted into 600 by 250 with its proportions kept: 1200 by 1000 would become
    // 300 by 250.
    picture->setPixmap(QPixmap(QStringLiteral(":/mess_warning/migration_text.png"))
                           .scaled(600, 250, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    layout->addWidget(picture, 0, Qt::AlignHCenter);
    layout->addStretch();

    mDisplayCheckBox = new QCheckBox(tr("Always open this dialog"), this);
    const AppSettings *settings = AppSettings::instance();
    // Without settings the box starts checked. The state is set before the signal is connected, so
    // filling in the stored value does not save the settings again.
    mDisplayCheckBox->setChecked(!settings || settings->displayWarningMessage());
    connect(mDisplayCheckBox, &QCheckBox::toggled, this, &GlobalMessageWarningDialog::onChangeDisplayWindow);
    layout->addWidget(mDisplayCheckBox);

    addDialogBox_Close(layout);
    setFixedSize(680, 630);
}

void GlobalMessageWarningDialog::onChangeDisplayWindow(bool display)
{
    AppSettings *settings = AppSettings::instance();
    // Without settings the change affects only the box and is not stored.
    if (!settings)
        return;
    settings->setDisplayWarningMessage(display);
    settings->saveSettings();
}

QString documentationSetupUrl()
{
    return CoreAppUrlUtils::urlDocumentation(QStringLiteral("doc_rst/setup/index.html"));
}

/*
 * Shows the folder of the local publication and lets the user choose another one. The choice goes
 * straight into the record, and refreshLabel() then reads it back, so the label shows what the
 * record holds and not what the picker returned.
 */
#include "WidgetLocalPublication.h"

#include "ApplicationUtils.h"
#include "DrawUtils.h"
#include "FilePickerDialog.h"
#include "WebSynchronization/LocalPubSettings.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

WidgetLocalPublication::WidgetLocalPublication(LocalPubSettings *settings, QWidget *parent)
    : QWidget(parent), mSettings(settings)
{
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(6);
    layout->setContentsMargins(11, 11, 11, 11);
    auto *description = new QLabel(tr("Local publication description"), this);
    description->setWordWrap(true);
    layout->addWidget(description);
    auto *row = new QHBoxLayout();
    mFolder = new QLabel(this);
    mFolder->setObjectName(QStringLiteral("label_local_folder"));
    mFolder->setTextFormat(Qt::PlainText);
    DrawUtils::setWidgetTextBold(mFolder);
    mFolder->setTextInteractionFlags(Qt::TextSelectableByMouse);
    row->addWidget(mFolder);
    row->addSpacing(10);
    auto *choose = new QToolButton(this);
    choose->setObjectName(QStringLiteral("button_local_folder"));
    choose->setText(QStringLiteral("..."));
    row->addWidget(choose);
    row->addStretch();
    layout->addLayout(row);
    layout->addStretch();
    connect(choose, &QToolButton::clicked, this, &WidgetLocalPublication::onEditLocalFolder);
    refreshLabel();
}

void WidgetLocalPublication::refreshLabel()
{
    // The label shows generationFolder(), whereas the picker starts from folder(). An empty value
    // gives way to a prompt to choose one.
    const QString folder = mSettings->generationFolder();
    mFolder->setText(folder.isEmpty() ? tr("Please choose a local folder to publish") : folder);
}

void WidgetLocalPublication::onEditLocalFolder()
{
    // cleanPath() removes doubled and trailing separators: "/home/site//www/" becomes
    // "/home/site/www". With no folder stored yet, the picker opens in the documents folder
    // instead.
    QString start = QDir::cleanPath(mSettings->folder());
    if (mSettings->folder().isEmpty())
        start = ApplicationUtils::pathDocuments();
    const QString chosen = FilePickerDialog::getExistingDirectory(this, start);
    // A cancelled picker returns an empty string, which must not overwrite the stored folder.
    if (!chosen.isEmpty())
        mSettings->setLocalFolder(chosen);
    refreshLabel();
}

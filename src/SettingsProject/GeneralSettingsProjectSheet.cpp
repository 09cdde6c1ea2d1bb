/*
 * Binds an image picker to the favicon of the project's working copy and prepares the icon for
 * use. This happens in up to two passes: validAndSave prepares the icon as the record stands, and
 * commitAccepted does it again if the picker then brings in a file it had held back.
 */
#include "GeneralSettingsProjectSheet.h"

#include "Controls/Image/Core/ImagePicker.h"
#include "Project/ProjectData.h"
#include "Project/ProjectProxyGlobal.h"

#include <QLabel>
#include <QVBoxLayout>

GeneralSettingsProjectSheet::GeneralSettingsProjectSheet(const QString &title, ProjectData *workingCopy,
                                                         QWidget *parent)
    : BaseProjectSheet(title, workingCopy, parent), mPicker(new ImagePicker(this, {}))
{
    auto *layout = new QVBoxLayout(this);
    auto *heading = new QLabel(tr("Website favicon"), this);
    heading->setObjectName(QStringLiteral("label_title"));
    layout->addWidget(heading);
    auto *description = new QLabel(tr("This icon will displayed on your navigator"), this);
    description->setWordWrap(true);
    layout->addWidget(description);
    mPicker->setMinimumHeight(50);
    mPicker->setMaximumWidth(250);
    // The picker receives the address of the image in the working copy, which must outlive it.
    mPicker->bindImage(&workingCopy->favicon().favicon());
    mPicker->setImportOnAccept(true);
    mPicker->setRemoveButtonVisible(true);
    mPicker->setEdgeSpacing(ImagePicker::LeftEdge);
    layout->addWidget(mPicker);
    layout->addStretch();
}

bool GeneralSettingsProjectSheet::validAndSave(SettingsSheetValidationStatus *)
{
    // This sheet has no input to refuse, so the status is ignored and the result is always true.
    prepareUsage();
    return true;
}

void GeneralSettingsProjectSheet::commitAccepted()
{
    // The first pass ran before this import, so it has to be repeated when a file was really
    // imported; without one, its result stands.
    if (mPicker->importPendingFile())
        prepareUsage();
}

void GeneralSettingsProjectSheet::prepareUsage()
{
    workingCopy()->favicon().prepareUsage(ProjectProxyGlobal::currentProject());
}

/*
 * Shows a file selector and a "Force download" box over a private file reference. Loading copies
 * the link's file uid and flag into the editor, the two controls then change only that state, and
 * saving builds a new target from it. The link itself stays untouched until saveLink().
 */
#include "FileDownloadWidget.h"

#include "CheckBox.h"
#include "Controls/Link/TypeDownloadFile/FileSelectorWidget.h"
#include "GeneralGui/EditorUiStyle.h"
#include "LinkModel/EntityLink.h"
#include "LinkModel/EntityLinkFile.h"

#include <QVBoxLayout>

FileDownloadWidget::FileDownloadWidget(QWidget *parent)
    : BaseLinkWidget(parent)
    , mSelector(new FileSelectorWidget(this))
    , mForceDownload(new CheckBox(tr("Force download"), this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mSelector);
    layout->addSpacing(10);
    layout->addWidget(mForceDownload);
    EditorUiStyle::styleCaption(this, mForceDownload);
    connect(mSelector, &FileSelectorWidget::modified, this, &FileDownloadWidget::modified);
    connect(mForceDownload, &CheckBox::toggled, this, &FileDownloadWidget::modified);
    mSelector->setFileSource(&mFile);
}

void FileDownloadWidget::focusEditor()
{
    mSelector->setFocus();
}

void FileDownloadWidget::loadLink(EntityLink *link)
{
    // A null link, or a target of another type, leaves the file and the box as they were.
    if (auto *target = dynamic_cast<const EntityLinkFile *>(link ? link->linkTargetConst() : nullptr)) {
        mFile.setUuidRes(target->file().uuidRes());
        // Without the blocker, a load that flips the box would be reported as a change by the
        // user.
        const QSignalBlocker blocker(mForceDownload);
        mForceDownload->setChecked(target->forceDownload());
    }
    // Binds the same reference again to refresh its label.
    mSelector->setFileSource(&mFile);
}

void FileDownloadWidget::saveLink(EntityLink *link)
{
    if (!link)
        return;
    auto *target = new EntityLinkFile();
    target->file().setUuidRes(mFile.uuidRes());
    target->setForceDownload(mForceDownload->isChecked());
    link->setTarget(target);
}

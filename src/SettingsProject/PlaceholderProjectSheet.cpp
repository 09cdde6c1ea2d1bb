/*
 * Shows a single wrapped notice in place of controls; the working copy is just passed on to the
 * base class.
 */
#include "PlaceholderProjectSheet.h"

#include <QLabel>
#include <QVBoxLayout>

PlaceholderProjectSheet::PlaceholderProjectSheet(const QString &title, ProjectData *workingCopy,
                                                 QWidget *parent)
    : BaseProjectSheet(title, workingCopy, parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(11, 11, 11, 11);
    auto *label = new QLabel(tr("These settings cannot be edited in this version yet."), this);
    label->setWordWrap(true);
    layout->addWidget(label);
    // Takes up the free height, so the notice stays at the top.
    layout->addStretch();
}

/*
 * Shows a description and a position control whose edits become the content's modified().
 */
#include "FloatingModeWidget.h"

#include "Controls/ImagePositionWidget.h"

#include <QLayout>

FloatingModeWidget::FloatingModeWidget(QWidget *parent) : OptionBoxContent(parent)
{
    addDescription(tr("Floating mode description"));
    mPosition = new ImagePositionWidget(this);
    // Counted from 0 in rows of three, these are the middle row.
    mPosition->setDisabledPositions({3, 4, 5});
    layout()->addWidget(mPosition);
    connect(mPosition, &ImagePositionWidget::modified, this, &OptionBoxContent::modified);
}

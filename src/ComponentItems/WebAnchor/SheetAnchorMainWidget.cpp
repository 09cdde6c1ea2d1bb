/*
 * Edits an anchor's label in place. A keystroke is written to the label by the binder, then
 * announced with modified(), which in turn marks the pages that link to the anchor as modified.
 */
#include "SheetAnchorMainWidget.h"

#include "ControlBinder.h"
#include "DataWebAnchor.h"
#include "EditorPixel/GraphicsItemEditor.h"
#include "LineEdit.h"
#include "LogRecord.h"
#include "ManagerCurrentPage/ManagerCurrentPage.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

SheetAnchorMainWidget::SheetAnchorMainWidget(QWidget *parent)
    : SheetWidget(parent), mLabel(new LineEdit(this))
{
    addSectionLabel(tr("Anchor label"));
    auto *row = new QHBoxLayout();
    mLabel->setPlaceholderText(tr("Anchor label"));
    row->addWidget(mLabel);
    row->addStretch();
    contentLayout()->addLayout(row);
    // Listens to the sheet's own signal, so any modified() sent by this sheet reaches the linking
    // pages, not just one from the label.
    connect(this, &SheetWidget::modified, this, &SheetAnchorMainWidget::onAnchorChange);
}

void SheetAnchorMainWidget::loadFromSelection(const SelectionChangeObject &selection)
{
    // Null for an empty selection or another kind of item; the label is then bound to nothing.
    mAnchor = selection.item ? dynamic_cast<DataWebAnchor *>(selection.item->data()) : nullptr;
    ControlBinder::bind(mLabel, mAnchor ? mAnchor->labelPointer() : nullptr);
    // Connected after the binder, so that the label is written before the
    // change is announced.
    disconnect(mLabel, &QLineEdit::textChanged, this, &SheetAnchorMainWidget::onLabelEdited);
    // The old connection is gone by now, so loading again does not add a second one that would
    // announce each keystroke twice.
    if (mAnchor)
        connect(mLabel, &QLineEdit::textChanged, this, &SheetAnchorMainWidget::onLabelEdited);
}

void SheetAnchorMainWidget::onLabelEdited()
{
    emit modified();
}

void SheetAnchorMainWidget::onAnchorChange()
{
    LOG_RECORD(LogRecord::Trace) << "onAnchorChange";
    // Links use the id made from the label: renaming "Contact" to "Team" turns "contact" into
    // "team", which makes the linking pages out of date.
    if (mAnchor)
        ManagerCurrentPage::instance()->markAnchorLinkingPagesModified(mAnchor->getUID());
}

/*
 * Builds a framed box around one borderless editor and passes keyboard focus on to it, so both act
 * as one widget.
 */
#include "SmtPlainTextEditWrapper.h"

#include "AdvPlainTextEdit.h"

#include <QVBoxLayout>

SmtPlainTextEditWrapper::SmtPlainTextEditWrapper(QWidget *parent) : QFrame(parent)
{
    setFrameShape(QFrame::StyledPanel);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    mEdit = new AdvPlainTextEdit(this);
    mEdit->setFrameShape(QFrame::NoFrame);
    layout->addWidget(mEdit);
    setFocusProxy(mEdit);
}

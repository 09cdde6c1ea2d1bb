/*
 * Restarts a zero-interval, single-shot timer on each user edit and emits the text when it fires
 * or is flushed early; setText() starts nothing.
 */
#include "NumberLineEditInternal.h"

#include <QTimer>

NumberLineEditInternal::NumberLineEditInternal(QWidget *parent)
    : QLineEdit(parent), mInputTimer(new QTimer(this))
{
    mInputTimer->setSingleShot(true);
    mInputTimer->setInterval(0);
    connect(this, &QLineEdit::textEdited, mInputTimer, qOverload<>(&QTimer::start));
    connect(mInputTimer, &QTimer::timeout, this, &NumberLineEditInternal::onInputTimerTimeout);
}

NumberLineEditInternal::~NumberLineEditInternal()
{
    announcePendingEdit();
}

void NumberLineEditInternal::announcePendingEdit()
{
    if (mInputTimer->isActive()) {
        // Stopped before emitting, so the timeout cannot announce the same edit again.
        mInputTimer->stop();
        emit textEdit(text());
    }
}

void NumberLineEditInternal::onInputTimerTimeout()
{
    emit textEdit(text());
}

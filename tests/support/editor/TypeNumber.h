#pragma once

#include "Controls/NumberLineEdit.h"
#include "Controls/NumberLineEditInternal.h"
#include "TestDeadlines.h"

#include <QSignalSpy>
#include <QTest>

// Types the number over the field's text, as a user does, and returns once
// the field has taken what was typed, which it does a moment after the last
// key; false when it did not within a deadline generous for a loaded machine.
inline bool typeNumber(NumberLineEdit *field, const QString &number)
{
    QSignalSpy taken(field->lineEdit(), &NumberLineEditInternal::textEdit);
    field->lineEdit()->selectAll();
    QTest::keyClicks(field->lineEdit(), number);
    return !taken.isEmpty() || taken.wait(TEST_WAIT_MS);
}

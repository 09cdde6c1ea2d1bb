#pragma once

#include <QComboBox>
#include <QTest>

// Chooses the combo box's entry of the item data as the user does: the
// entry becomes current and activated() is emitted.
inline void chooseComboEntry(QComboBox *combo, const QVariant &data)
{
    const int index = combo->findData(data);
    QVERIFY2(index >= 0, "no entry of the data");
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

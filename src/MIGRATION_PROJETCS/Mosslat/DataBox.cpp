/*
 * Copies the base state and the rows of another DataBox, ignoring other types and itself.
 */
#include "DataBox.h"

void DataBox::copy(const Serializable &other)
{
    const auto *source = dynamic_cast<const DataBox *>(&other);
    if (!source || source == this)
        return;
    Serializable::operator=(*source);
    copyRowsFrom(*source);
}

#include "StateFormatProperties.h"

bool StateFormatProperties::isEquals(const FormatTextProperties &reference, const QList<int> &keys) const
{
    return mTextProperties.filtered(keys) == reference.filtered(keys);
}

#include "StateFormatProperties.h"

bool StateFormatProperties::isEquals(const FormatTextProperties &reference, const QList<int> &keys) const
{
    return mTextProperties.filtered(keys) == reference.filtered(keys);
}

QString StateFormatProperties::toHtml(const QString &text) const
{
    // The style comes from the properties' CSS writer alone, which writes
    // keywords, numbers, colours and checked family names: nothing that
    // could leave the attribute.
    return QStringLiteral("<p style=\"margin:0px;%1\">%2</p>")
        .arg(mTextProperties.toCssString(), text.toHtmlEscaped());
}

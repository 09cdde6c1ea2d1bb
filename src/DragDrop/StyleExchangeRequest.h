#pragma once

#include "DragDrop/ComponentStyleContainer.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// What DataItemBase::exchangeStyle is asked: describe (the style types the
// component accepts and its label), copy (its style into the container under
// a type name) or apply (the container's style to a copy of the component,
// whose whole XML goes to resultXml; the component is left unchanged).
struct StyleExchangeRequest
{
    enum Mode { MODE_DESCRIBE = 0, MODE_COPY = 1, MODE_APPLY = 2 };

    int mode = MODE_DESCRIBE;
    QStringList acceptedTypes;
    QString label;
    QString typeName;
    ComponentStyleContainer container;
    QByteArray resultXml;
};

#pragma once

#include "DragDrop/ComponentStyleContainer.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// What DataItemBase::exchangeStyle is asked to do.
enum class StyleExchangeMode {
    Describe = 0, // the style types the component accepts and its label
    Copy = 1,     // its style into the container under a type name
    Apply = 2     // the container's style to a copy of the component, whose whole
                  // XML goes to resultXml; the component is left unchanged
};

// What DataItemBase::exchangeStyle is asked, and what it answers.
struct StyleExchangeRequest
{
    StyleExchangeMode mode = StyleExchangeMode::Describe;
    QStringList acceptedTypes;
    QString label;
    QString typeName;
    ComponentStyleContainer container;
    QByteArray resultXml;
};

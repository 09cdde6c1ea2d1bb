#pragma once

#include <QString>

// A component's serialized XML before and after a change of its properties.
struct ElementXmlChange
{
    QString uid;
    QString xmlBefore;
    QString xmlAfter;
};

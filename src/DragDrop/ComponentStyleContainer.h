#pragma once

#include "Serializable.h"

#include <QByteArray>
#include <QString>

// A component style on the clipboard: the display name of the component it
// was copied from and the XML of the style record the component chose.
class ComponentStyleContainer : public Serializable
{
    S_OBJECT(ComponentStyleContainer)
public:
    QString label() const { return mLabel; }
    void setLabel(const QString &label) { mLabel = label; }
    QByteArray xmlDatas() const { return mXmlDatas; }
    void setXmlDatas(const QByteArray &xml) { mXmlDatas = xml; }

    void sync() override;

private:
    QString mLabel;
    QByteArray mXmlDatas;
};

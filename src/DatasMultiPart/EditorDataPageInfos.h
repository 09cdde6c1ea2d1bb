#pragma once

#include "Serializable.h"

#include <QColor>

// The name and colour under which a page or layer is shown in the page
// tree and on the layers.
class EditorDataPageInfos : public Serializable
{
    S_OBJECT(EditorDataPageInfos)
public:
    QString label() const { return mLabel; }
    void setLabel(const QString &label) { mLabel = label; }
    QColor color() const { return mColorCode; }
    void setColor(const QColor &color) { mColorCode = color; }

    void sync() override;

private:
    QString mLabel;
    QColor mColorCode;
};

#pragma once

#include "DatasMultiPart/DatasMultilingual/DatasMultilingualComp.h"

// The per-language record of a classic button: its label and tool tip, as
// plain strings.
class DataMultiLingualButton : public DatasMultilingualComp
{
public:
    QString &label() { return mLabel; }
    const QString &label() const { return mLabel; }
    QString &tooltip() { return mTooltip; }
    const QString &tooltip() const { return mTooltip; }

    void sync() override;

private:
    QString mLabel;
    QString mTooltip;
};

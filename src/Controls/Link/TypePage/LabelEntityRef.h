#pragma once

#include "Label.h"

class EntityLinkBase;

// A word-wrapped label naming the page a link target record points to.
class LabelEntityRef : public Label
{
    Q_OBJECT
public:
    // The record is not owned and must outlive the label.
    LabelEntityRef(QWidget *parent, const EntityLinkBase *record);

    // For a page record: "No page selected !" without a page, else the
    // page's name, or "???" when the project no longer has it. Empty for
    // any other record.
    void refresh();

private:
    const EntityLinkBase *mRecord;
};

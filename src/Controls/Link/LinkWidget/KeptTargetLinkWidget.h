#pragma once

#include "Controls/Link/LinkWidget/BaseLinkWidget.h"
#include "LinkModel/EntityLink.h"

// The page of a link kind that the chooser cannot edit: it keeps the target
// of the link it loads and gives it back on saving, so that storing such a
// link changes only its flags and script. Made for a kind whose own editor
// is not in the chooser yet (given the class id of the kind's target: a
// target of another class is not kept, and saving without a kept target
// gives an empty target of that class), and for a stored kind the chooser
// does not offer (no class id: any target is kept, one this program cannot
// read included).
class KeptTargetLinkWidget : public BaseLinkWidget
{
    Q_OBJECT
public:
    explicit KeptTargetLinkWidget(QWidget *parent, const QString &targetClassId = QString());

    void loadLink(EntityLink *link) override;
    void saveLink(EntityLink *link) override;
    void reset() override;

private:
    QString mTargetClassId;
    // Holds the kept target.
    EntityLink mKept;
};

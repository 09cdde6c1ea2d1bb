#pragma once

#include "Inspector/SheetWidget.h"

class EntityLink;
class LinkWidget;

// The link tab of the components a visitor can click: the link chooser over
// the component's own link, with the kinds the component allows. Each change
// is one undoable property change.
class SheetLinkWidget : public SheetWidget
{
    Q_OBJECT
public:
    explicit SheetLinkWidget(QWidget *parent = nullptr);

    void onSheetShown() override;
    void loadFromSelection(const SelectionChangeObject &selection) override;

    LinkWidget *linkWidget() const { return mLinkWidget; }

public slots:
    void onLoadMultilingualDatas() override;
    void onModifyMultilingualDatas() override;

private:
    // The one link of the edited component; null when it has none or several.
    EntityLink *editedLink() const;

    LinkWidget *mLinkWidget;
    bool mConnected = false;
};

#pragma once

#include "ComponentItems/Button/DataItemButtonV2.h"
#include "VrelkDataBaseComponent.h"

// Reads an old button ("VrelkDataButton", "VrelkDataButtonV4"): its label
// style, link, corners, rendering and normal state, and its label and tool
// tip per language.
class VrelkDataButton : public VrelkDataBaseComponent
{
protected:
    void readElement(MapBasePageZq4 &page) override;
    void readLanguageObject(const LangKey &key) override;
    QList<DataSerializableItem *> components() override { return {&mButton}; }

private:
    // The label size on every working screen; the button's height on the last.
    int readFontSizes();
    void readLook(int height);
    void readNormalState();

    DataItemButtonV2 mButton;
};

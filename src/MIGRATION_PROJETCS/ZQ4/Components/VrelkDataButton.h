#pragma once

#include "ComponentItems/Button/DataItemButtonV2.h"
#include "VrelkDataBaseComponent.h"

// Reads an old button ("VrelkDataButton", "VrelkDataButtonV4"): its label
// style, link, corners, rendering and normal state, and its label and tool
// tip per language.
class VrelkDataButton : public VrelkDataBaseComponent
{
public:
    // Reads "<prefix>button_style" into the core's rendering; an unknown
    // style keeps the core's.
    static void readRendering(MigrationXmlDocument &xml, const QString &prefix, ButtonCoreDatas &core);
    // Reads the normal state under "<prefix>state_normal/" into the core:
    // colours not given are transparent; linked colours are derived from
    // the background for the core's rendering.
    static void readStates(MigrationXmlDocument &xml, MigrationZq4MainProcess *process, const QString &prefix,
                           ButtonCoreDatas &core);

protected:
    void readElement(MapBasePageZq4 &page) override;
    void readLanguageObject(const LangKey &key) override;
    QList<DataSerializableItem *> components() override { return {&mButton}; }

private:
    // The label size on every working screen; the button's height on the last.
    int readFontSizes();
    void readLook(int height);

    DataItemButtonV2 mButton;
};

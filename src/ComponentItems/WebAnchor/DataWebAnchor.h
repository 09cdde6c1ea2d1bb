#pragma once

#include "DatasMultiPart/DataSerializableItem.h"
#include "DatasMultiPart/DatasResponsive/DataResponsiveVerticalComp.h"
#include "DatasMultiPart/DatasResponsive/DatasResponsive.h"

// A named place of a page that links can jump to: placed only vertically,
// one position per screen, written as an empty link element whose id is
// made from its label.
class DataWebAnchor : public DataSerializableItem
{
    S_OBJECT(DataWebAnchor)
public:
    QString label() const { return mAnchorLabel; }
    void setLabel(const QString &label) { mAnchorLabel = label; }
    QString *labelPointer() { return &mAnchorLabel; }
    // The label or, when empty, the translated "Unnamed anchor".
    QString labelOrUnnamed() const;
    // The label in lower case, blanks as "_", without accents, reduced to
    // ASCII letters, digits and "_".
    QString htmlId() const;

    // By mode: a click places the anchor 30 pixels below the top of the
    // visible area, a drop at the cursor; a paste keeps its position.
    void prepareInsertion(InsertionContext &context) override;
    void generateHtml(ItemGenerationContext *context) override;
    DatasResponsiveObject *responsiveData(const ScreenKey &key) override { return mResp.get(key); }
    DataResponsiveVerticalComp *verticalData(const ScreenKey &key) { return mResp.get(key); }
    void removeScreen(const ScreenResponsive &screen) override { mResp.remove(screen); }
    GraphicsItemEditor *createEditorItem() override;
    ComponentDescriptor descriptor() const override;

    void sync() override;

private:
    DatasResponsive<DataResponsiveVerticalComp> mResp;
    QString mAnchorLabel;
};

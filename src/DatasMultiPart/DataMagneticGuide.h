#pragma once

#include "DatasMultiPart/DataSerializableItem.h"
#include "NumberRange.h"
#include "Project/Screens/ScreenResponsive.h"

// A horizontal or vertical line placed on a page for one screen, which
// dragged components snap to. Stored among the page's placed items; never
// published, without per-screen or per-language records.
class DataMagneticGuide : public DataSerializableItem
{
    S_OBJECT(DataMagneticGuide)
public:
    enum Orientation { VERTICAL = 1, HORIZONTAL = 2 };
    // What the guide tab's position field accepts; a guide dragged on a page
    // higher than that lies within the heights a page can have.
    static constexpr NumberRange POSITION_RANGE{0, 99999};

    QString label() const { return mGuideLabel; }
    void setLabel(const QString &label) { mGuideLabel = label; }
    int orientation() const { return mOrientation; }
    void setOrientation(int orientation) { mOrientation = orientation; }
    bool isHorizontal() const { return mOrientation != VERTICAL; }
    // x of a vertical guide, y of a horizontal one, in page pixels.
    int guidePosition() const { return mGuidePosition; }
    void setGuidePosition(int position) { mGuidePosition = position; }
    // The only screen the guide exists on.
    ScreenResponsive screen() const { return mGuideScreen; }
    void setScreen(const ScreenResponsive &screen) { mGuideScreen = screen; }

    // A click places the guide 30 pixels inside the visible area, a drop at
    // the cursor, a paste keeps its position; each takes the current screen.
    void prepareInsertion(InsertionContext &context) override;
    void generateHtml(ItemGenerationContext *) override {}
    DatasResponsiveObject *responsiveData(const ScreenKey &) override { return nullptr; }
    void removeScreen(const ScreenResponsive &) override {}
    GraphicsItemEditor *createEditorItem() override;
    ComponentDescriptor descriptor() const override;

    void sync() override;

private:
    QString mGuideLabel;
    int mOrientation = HORIZONTAL;
    int mGuidePosition = 50;
    ScreenResponsive mGuideScreen;
};

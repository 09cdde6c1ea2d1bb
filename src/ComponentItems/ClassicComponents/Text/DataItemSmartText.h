#pragma once

#include "ComponentItems/ClassicComponents/Text/DataResponsiveSmartText.h"
#include "DatasMultiPart/DataItemBase.h"
#include "DatasMultiPart/DatasMultilingual/DatasMultilingual.h"
#include "DatasMultiPart/DatasMultilingual/DatasMultilingualComp.h"
#include "DatasMultiPart/DatasResponsive/DatasResponsive.h"
#include "SmtTextContainerData.h"
#include "WebSynchronization/GenerationImages/InterfaceImageContenair.h"

// The text component of new pages: multilingual rich text in a box.
class DataItemSmartText : public InterfaceImageContenair, public DataItemBase
{
    S_OBJECT(DataItemSmartText)
public:
    DataItemSmartText() = default;

    SmtTextContainerData &textContainer() { return mSmtText; }

    DatasResponsiveObject *responsiveData(const ScreenKey &key) override { return mResp.get(key); }
    void removeScreen(const ScreenResponsive &screen) override { mResp.remove(screen); }
    DatasMultilingualObject *multilingualData(const LangKey &key) override { return mMlng.get(key); }
    // A smart text flows round wrappers when its text starts at the top of
    // its box, where it always starts.
    bool isTextWrapTarget() const override { return true; }

    // The inspector's tabs of any component, under the kind's icon and name.
    ComponentDescriptor descriptor() const override;

    void sync() override;

private:
    DatasResponsive<DataResponsiveSmartText> mResp;
    DatasMultilingual<DatasMultilingualComp> mMlng;
    SmtTextContainerData mSmtText;
};

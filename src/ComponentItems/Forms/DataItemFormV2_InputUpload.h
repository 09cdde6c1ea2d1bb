#pragma once

#include "ComponentItems/Button/ButtonCoreDatas.h"
#include "ComponentItems/Forms/DataItemFormV2Input.h"
#include "ComponentItems/Forms/DataMultiLingualFormV2_InputUpload.h"
#include "DatasMultiPart/DatasMultilingual/DatasMultilingual.h"
#include "SmtResponsiveValue_Int.h"
#include "WebSynchronization/GenerationImages/InterfaceImageContenair.h"

// The file input of a second-generation form: a bar made of a button (its
// own button core) and, to its right, a box showing the size limit. The
// page's form script opens the file chooser on a click and checks the
// chosen file against the limit written into the page; the form's server
// script receives the file under the input's field name.
class DataItemFormV2_InputUpload : public InterfaceImageContenair, public DataItemFormV2Input
{
    S_OBJECT(DataItemFormV2_InputUpload)
public:
    static constexpr int DEFAULT_BUTTON_WIDTH = 80;
    static constexpr int DEFAULT_ICON_SIZE = 15;
    // The bounds of the size limit written into the page, in megabytes.
    static constexpr double MIN_UPLOAD_MB = 0.5;
    static constexpr double MAX_UPLOAD_MB = 500;
    static constexpr NumberRange UPLOAD_MB_RANGE{MIN_UPLOAD_MB, MAX_UPLOAD_MB};
    // What the button width's field accepts, in pixels.
    static constexpr NumberRange BUTTON_WIDTH_RANGE{25, 500};

    ButtonCoreDatas &core() { return mCore; }
    ButtonCoreDatas *buttonCore() override { return &mCore; }
    SmtResponsiveValue_Int &buttonWidth() { return mWidthButton; }
    // The largest accepted file as stored, in megabytes.
    double &maxUpload() { return mMaxUpload; }
    double maxUpload() const { return mMaxUpload; }
    // The stored limit brought into the bounds, as the page states it.
    double boundedMaxUpload() const;
    // The form's script receives a file of that limit at most, in bytes.
    bool isFileField() const override { return true; }
    qint64 maxUploadBytes() const override;

    void updateImageUsages(SExplorerImagePage *explorer) override;
    void generateHtml(ItemGenerationContext *context) override;
    DatasMultilingualObject *multilingualData(const LangKey &key) override { return mMlng.get(key); }
    // The normal state's picture.
    void collectResources(ResourceUsageCollector *collector) override;
    ComponentDescriptor descriptor() const override;
    // An upload input shows the upload icon and no label.
    QByteArray defaultContent(const LangKey &key) const override;

    void sync() override;

private:
    // Moves the button texts of each language from the per-language records
    // of an older file into the core, empty ones included.
    void moveTextsIntoCore();
    // The core's render entries, one per screen pair, with the button's
    // width; hides the size box where the button fills the component.
    ButtonCoreRenderContext buttonRenderContext(ItemGenerationContext *context);

    DatasMultilingual<DataMultiLingualFormV2_InputUpload> mMlng;
    ButtonCoreDatas mCore;
    SmtResponsiveValue_Int mWidthButton{false, BUTTON_WIDTH_RANGE};
    double mMaxUpload = 1.0;
};

#pragma once

#include "DatasMultiPart/LangKey.h"
#include "WebSynchronization/SExplorerProject.h"

#include <QJsonObject>

class ComponentGenerationContext;
class DataItemForm;

// Collects, while a page is generated, the settings of the second-generation
// forms it meets, keyed by form identifier: the script's address from the
// page, the success message in the page's language, the preview notice in a
// preview, and the warning about the form's recipients. The page generator
// hands the object to the page script.
class SExplorerLinksFormV2ForPageGeneration : public SExplorerProject
{
public:
    // The context is not owned.
    explicit SExplorerLinksFormV2ForPageGeneration(ComponentGenerationContext *context) : mContext(context) {}

    // The language of the page being generated.
    void setLangKey(const LangKey &key) { mLangKey = key; }
    const QJsonObject &forms() const { return mForms; }

    void handle(Serializable *object) override;

private:
    // The form being explored, found on the page or its templates.
    DataItemForm *currentForm() const;

    LangKey mLangKey;
    ComponentGenerationContext *mContext;
    QJsonObject mForms;
};

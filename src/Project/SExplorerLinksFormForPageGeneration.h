#pragma once

#include "DatasMultiPart/LangKey.h"
#include "WebSynchronization/SExplorerProject.h"

#include <QJsonObject>

class ComponentGenerationContext;

// Collects, while a page is generated, the settings of the classic forms
// its send links post: per send-button uid, the script's address, the
// fields the mail carries and, in the page's language, the success message
// and the answers to a refused or failed send.
// The page generator hands the object to the page script.
class SExplorerLinksFormForPageGeneration : public SExplorerProject
{
public:
    // The context is not owned.
    explicit SExplorerLinksFormForPageGeneration(ComponentGenerationContext *context)
        : SExplorerProject(Visit::ReadsOnly), mContext(context)
    {}

    // The language of the page being generated.
    void setLangKey(const LangKey &key) { mLangKey = key; }
    const QJsonObject &forms() const { return mForms; }

    void handle(Serializable *object) override;

private:
    LangKey mLangKey;
    QJsonObject mForms;
    ComponentGenerationContext *mContext;
};

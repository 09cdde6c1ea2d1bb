#pragma once

#include "DatasMultiPart/LangKey.h"
#include "WebSynchronization/SExplorerProject.h"

#include <QJsonObject>

class ComponentGenerationContext;
class DataItemForm;

// Collects, while a page is generated, the settings of the second-generation
// forms it meets, keyed by form identifier: the script's address from the
// page and, in the page's language, the success message, the preview notice
// in a preview, the warning about the form's recipients, the answers to a
// refused or failed send and the label of the answer's close button. The
// page generator hands the object to the page script.
class SExplorerLinksFormV2ForPageGeneration : public SExplorerProject
{
public:
    // The context is not owned.
    explicit SExplorerLinksFormV2ForPageGeneration(ComponentGenerationContext *context)
        : SExplorerProject(Visit::ReadsOnly), mContext(context)
    {}

    // The language of the page being generated.
    void setLangKey(const LangKey &key) { mLangKey = key; }
    const QJsonObject &forms() const { return mForms; }

    void handle(Serializable *object) override;

    // Adds to a form's settings the answers the page script gives to a
    // refused or failed send, in the language of the page of the context.
    static void insertAnswerTexts(const ComponentGenerationContext &context, QJsonObject *entry);

private:
    // The form being explored, found on the page or its templates.
    DataItemForm *currentForm() const;
    // What the page tells before posting to a form sent the standard way
    // whose recipients cannot receive it; empty when they can.
    QString recipientWarning(const QString &to) const;

    LangKey mLangKey;
    ComponentGenerationContext *mContext;
    QJsonObject mForms;
};

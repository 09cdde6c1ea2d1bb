#pragma once

#include "WebSynchronization/FormGenerationObject.h"

class BasePage;
class DataItemForm;
class FormV2SyncInstance;

// Writes the server script of one second-generation form, "form.php" in the
// form's folder: the mail script made from the site's template with the
// form's inputs (for a form on a template, the inputs of each page that
// shows it), or the user's own script. A form the run cannot send (its
// send settings were not met, its form is not on its page, or its own
// script is switched off) gets a script that answers a JSON error, and the
// run warns about it; an own script left empty stays an empty file in a
// publication.
class FormV2GenerationObject : public FormGenerationObject
{
public:
    // The instance lives in the form's send settings; not owned.
    explicit FormV2GenerationObject(FormV2SyncInstance *instance);

    bool generate(SynchronizationProjectContext *context) override;
    QString typeName() const override { return QStringLiteral("FormV2GenerationObject"); }

private:
    // The form of the page whose identifier is the instance's; null when none.
    DataItemForm *formOnPage(const BasePage *page) const;
    // The mail script's fields posted from the page: the form's inputs in
    // position order, one per radio group, a choice taking the values of
    // every language of the run.
    QList<ScriptField> fieldsOf(DataItemForm *form, const BasePage *page) const;
    // The fields posted from the form's own page; for a form lying on a
    // template, those of each page that shows the template, and no others.
    QList<FieldSet> fieldSetsOf(DataItemForm *form, BasePage *page) const;
    // Warns that the page's form cannot be sent, for the reason.
    void warnUnavailable(const BasePage *page, const QString &reason) const;
};

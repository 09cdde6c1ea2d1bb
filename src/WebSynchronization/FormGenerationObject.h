#pragma once

#include "WebSynchronization/BaseGenerableObject.h"

#include <QList>
#include <QString>
#include <QStringList>

class FormSyncInstance;
class GenerationOutputs;

// Writes the server script of one classic form, "form.php" in the form's
// folder: the mail script made from the site's template for a form sent the
// standard way, or the user's own script. A form the run cannot send (its
// link was not met, or its own script is empty or switched off) gets a
// script that answers a JSON error, and the run warns about it, so that no
// stale script stays on the server. A publication also writes the site's
// mail settings beside the script, in a folder the web server refuses. A
// preview holds neither the mail settings nor the user's own script (both
// often hold passwords): its script answers the preview notice.
class FormGenerationObject : public BaseGenerableObject
{
public:
    // The instance lives in the send link of the form; not owned.
    explicit FormGenerationObject(FormSyncInstance *instance);

    bool generate(SynchronizationProjectContext *context) override;
    QString typeName() const override { return QStringLiteral("FormGenerationObject"); }

    // The folder of the form's private files, and the mail settings file and
    // the web server's rule that guard it, from the site root.
    QString privateFolder() const;
    QString mailSettingsPath() const;
    QString privateHtaccessPath() const;

    // What a form of the preview tells instead of sending.
    static QString previewNotice();

protected:
    // A script that answers every post with the error message.
    static QByteArray refusingScript(const QString &message);
    // The user's own script as the run writes it: the code as it stands in
    // a publication, the preview notice in a preview.
    QByteArray ownScript(const QString &code) const;

    // The length limit of a field that sets none: the longest text a
    // form's text input takes.
    static constexpr int DEFAULT_CHAR_LIMIT = 7000;

    // One field of the standard mail script, in mail order.
    struct ScriptField
    {
        QString name;
        QString label;
        bool isMail = false;
        bool isMandatory = false;
        bool isFile = false;
        int maxChars = 0;    // 0 or less: DEFAULT_CHAR_LIMIT
        qint64 maxBytes = 0; // 0: the host's limit only
        QStringList choices; // the values it may post; empty: any text
    };
    // The fields a page posts to the script, in mail order. The pages that
    // show a template's form name themselves by their key (FormV2SyncInstance::pageKey);
    // any other form's page posts under the empty key.
    struct FieldSet
    {
        QString pageKey;
        QList<ScriptField> fields;
    };

    // Renders the standard mail script into script; a publication also
    // writes the site's mail settings beside it. False (reported to the
    // run) when the template fails.
    bool renderStandardScript(GenerationOutputs &outputs, const QString &from, const QString &to,
                              const QString &subject, const QList<FieldSet> &fieldSets, QByteArray *script);

    FormSyncInstance *mInstance;
    SynchronizationProjectContext *mContext = nullptr;

private:
    // The fields of the classic form's standard script.
    QList<ScriptField> classicFields() const;
};

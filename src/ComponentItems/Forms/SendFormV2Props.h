#pragma once

#include "ComponentItems/HtmlCode/HtmlCode.h"
#include "WebSynchronization/FormV2SyncInstance.h"

class Project;

// The send settings of a second-generation form: sender, recipients and
// subject (each empty for the project's default), standard or custom
// sending with the custom script's PHP, and the form's publication record
// ("sync_instance"), which the generation walk registers with the page it
// was met in.
class SendFormV2Props : public Serializable
{
    S_OBJECT(SendFormV2Props)
public:
    enum class SendType { Standard = 0, Custom = 1 };

    QString &fieldFrom() { return mFieldFrom; }
    QString &fieldTo() { return mFieldTo; }
    QString &fieldMailObject() { return mFieldMailObject; }
    // The values the form's script uses: the form's own, or the project's
    // default when the form leaves it empty.
    QString mailFrom(const Project &project) const;
    QString mailTo(const Project &project) const;
    QString mailObject(const Project &project) const;
    SendType sendType() const { return static_cast<SendType>(mTypeSend); }
    void setSendType(SendType type) { mTypeSend = static_cast<int>(type); }
    HtmlCode &customPhp() { return mCustomPhp; }
    const HtmlCode &customPhp() const { return mCustomPhp; }
    FormV2SyncInstance &syncInstance() { return mSyncInstance; }
    const FormV2SyncInstance &syncInstance() const { return mSyncInstance; }

    void sync() override;

private:
    QString mFieldFrom;
    QString mFieldTo;
    QString mFieldMailObject;
    int mTypeSend = 0;
    HtmlCode mCustomPhp;
    FormV2SyncInstance mSyncInstance;
};

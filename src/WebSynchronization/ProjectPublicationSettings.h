/*
 * Keeps the chosen target as a number beside the settings of both targets, so switching from one
 * to the other leaves the details of each in place. The non-const accessors return references to
 * the members, so changes made through them apply directly to this object.
 */
#pragma once

#include "PublicationAdvancedOptions.h"
#include "Serializable.h"
#include "ServerSettings.h"
#include "WebSynchronization/LocalPubSettings.h"

// Where and how the site is published.
class ProjectPublicationSettings : public Serializable
{
    S_OBJECT(ProjectPublicationSettings)
public:
    // 0 no target chosen yet, 1 FTP server, 2 local folder.
    int typePublication() const { return mTypePublication; }
    void setTypePublication(int type) { mTypePublication = type; }
    LocalPubSettings &localSettings() { return mLocalSettings; }
    const LocalPubSettings &localSettings() const { return mLocalSettings; }
    ServerSettings &serverSettings() { return mServerSettings; }
    const ServerSettings &serverSettings() const { return mServerSettings; }
    PublicationAdvancedOptions &options() { return mOptions; }
    const PublicationAdvancedOptions &options() const { return mOptions; }

    // A member added below is serialized only if this method names it too.
    void sync() override;

private:
    int mTypePublication = 0;
    LocalPubSettings mLocalSettings;
    ServerSettings mServerSettings;
    PublicationAdvancedOptions mOptions;
};

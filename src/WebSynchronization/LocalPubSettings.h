#pragma once

#include "Serializable.h"

// The local folder chosen for a local publication.
class LocalPubSettings : public Serializable
{
    S_OBJECT(LocalPubSettings)
public:
    QString localFolder() const { return mLocalFolder; }
    void setLocalFolder(const QString &folder) { mLocalFolder = folder; }
    // The chosen folder in clean form followed by "/"; empty when none is chosen.
    QString folder() const;
    // The sub-folder "trvo_local/" of the chosen folder, into which the site
    // is written; empty when no folder is chosen.
    QString generationFolder() const;

    void sync() override;

private:
    QString mLocalFolder;
};

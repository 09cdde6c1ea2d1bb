#pragma once

#include "FileSignature.h"
#include "WebSynchronization/BaseUpdatableInterface.h"

class ComponentGenerationContext;
class Project;
class WebImageUsage;

// One imported picture or file of the project. Its uid is the resource uid:
// the name of its stored copy in the project's "resources/" folder and its
// key in the index.
class RefResourceFileEntry : public Serializable, public BaseUpdatableInterface
{
    S_OBJECT(RefResourceFileEntry)
public:
    enum Type { TYPE_IMAGE = 1, TYPE_FILE = 2 };

    RefResourceFileEntry();

    int type() const { return mType; }
    void setType(int type) { mType = type; }
    // Where the user imported it from.
    QString lastLocalFilePath() const { return mLastLocFp; }
    void setLastLocalFilePath(const QString &path) { mLastLocFp = path; }
    const FileSignature &signature() const { return mSignature; }
    void setSignature(const FileSignature &signature) { mSignature = signature; }
    // The file name under which it is published.
    QString publicationName() const { return mPubName; }
    // Stores the safe form of the name (safePublicationName).
    void setPublicationName(const QString &name);

    // The stored copy to read: the project's "resources/" folder followed by
    // the uid; empty, with the reason in refusal, when it is no file of the
    // project that may be read (Project::readableFilePath): the editor and the
    // generation then take it for missing.
    QString localFilePath(const Project *project, QString *refusal = nullptr) const;
    // The stored copy's address for the editor (a reduced copy of a large
    // picture), percent-encoded except ":/-{}"; empty when it may not be read.
    QString localFileUrl(Project *project) const;
    // The "file:///" address of a local file for the editor's web views,
    // percent-encoded except ":/-{}".
    static QString localFileUrlOfPath(QString path);
    // "trvo_res/Images/" for a picture, "trvo_res/Files/" for a file; empty otherwise.
    QString publicationSubFolder() const { return publicationSubFolderOf(mType); }
    // The same for a type.
    static QString publicationSubFolderOf(int type);
    // The publication name, encoded when the project publishes ASCII names only.
    QString publicationPath(const Project *project) const;
    // The published name of a picture usage at a density, relative to the
    // site: "trvo_res/Images/", the usage type, "-", the width, "-x" and the
    // density when it is not 1, "-" and the publication path.
    QString imageUsagePath(const Project *project, const WebImageUsage &usage, int density) const;
    // The address of that picture from the context's page, percent-encoded
    // except ":/-{}".
    QString generationUrl(const WebImageUsage &usage, const ComponentGenerationContext *context,
                          int density) const;
    // A fresh update uid: the publication writes the file again.
    void renewUpdateUid();
    QString updateKey() const override { return mUuidUpdate; }

    // The name made one file-name component: separators and control
    // characters become "_", and a name that would be empty, "." or ".."
    // becomes "file".
    static QString safePublicationName(const QString &name);
    // The ASCII form of a publication name: percent-encoded UTF-8 bytes
    // (unreserved characters and ":/-{}_" kept), then "_" doubled and "%"
    // written "_": "my file_é.jpg" gives "my_20file___C3_A9.jpg".
    static QString encodeNoUnicode(const QString &name);

    void sync() override;

private:
    int mType = 0;
    QString mLastLocFp;
    FileSignature mSignature;
    QString mPubName;
    QString mUuidUpdate;
};

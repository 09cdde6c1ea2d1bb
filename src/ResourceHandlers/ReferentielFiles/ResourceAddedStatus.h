#pragma once

#include <QMetaType>
#include <QString>

// The result of importing one file into the project's resources.
class ResourceAddedStatus
{
public:
    enum Status { STATUS_NONE = 0, STATUS_ADDED = 1, STATUS_ERROR = 2 };

    ResourceAddedStatus() = default;
    explicit ResourceAddedStatus(const QString &sourcePath) : mSourcePath(sourcePath) {}

    QString sourcePath() const { return mSourcePath; }
    // The resource uid; empty on failure.
    QString uid() const { return mUid; }
    int status() const { return mStatus; }
    QString errorMessage() const { return mErrorMessage; }
    // Added, or an earlier import of the same content reused.
    bool isSuccess() const { return mStatus == STATUS_ADDED; }
    bool isError() const { return mStatus == STATUS_ERROR; }

    void setSuccess(const QString &uid);
    void setError(const QString &message);

private:
    QString mSourcePath;
    QString mUid;
    int mStatus = STATUS_NONE;
    QString mErrorMessage;
};

Q_DECLARE_METATYPE(ResourceAddedStatus)

#pragma once

#include <QMetaType>
#include <QString>

// The result of importing one file into the project's resources.
class ResourceAddedStatus
{
public:
    enum class Status { None = 0, Added = 1, Error = 2 };

    ResourceAddedStatus() = default;
    explicit ResourceAddedStatus(const QString &sourcePath) : mSourcePath(sourcePath) {}

    QString sourcePath() const { return mSourcePath; }
    // The resource uid; empty on failure.
    QString uid() const { return mUid; }
    Status status() const { return mStatus; }
    QString errorMessage() const { return mErrorMessage; }
    // Added, or an earlier import of the same content reused.
    bool isSuccess() const { return mStatus == Status::Added; }
    bool isError() const { return mStatus == Status::Error; }

    void setSuccess(const QString &uid);
    void setError(const QString &message);

private:
    QString mSourcePath;
    QString mUid;
    Status mStatus = Status::None;
    QString mErrorMessage;
};

Q_DECLARE_METATYPE(ResourceAddedStatus)

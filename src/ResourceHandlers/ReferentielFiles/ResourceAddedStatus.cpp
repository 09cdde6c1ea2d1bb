#include "ResourceAddedStatus.h"

void ResourceAddedStatus::setSuccess(const QString &uid)
{
    mUid = uid;
    mStatus = STATUS_ADDED;
    mErrorMessage.clear();
}

void ResourceAddedStatus::setError(const QString &message)
{
    mUid.clear();
    mStatus = STATUS_ERROR;
    mErrorMessage = message;
}

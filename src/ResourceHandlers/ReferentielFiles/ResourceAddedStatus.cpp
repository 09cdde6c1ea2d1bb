/*
 * Switches a result between its two outcomes, clearing the other's field so that a uid and an
 * error message never stand together.
 */
#include "ResourceAddedStatus.h"

void ResourceAddedStatus::setSuccess(const QString &uid)
{
    mUid = uid;
    mStatus = Status::Added;
    mErrorMessage.clear();
}

void ResourceAddedStatus::setError(const QString &message)
{
    mUid.clear();
    mStatus = Status::Error;
    mErrorMessage = message;
}

#pragma once

#include <QString>

// Mix-in for objects whose operations fail as values: the last error text.
class Errorable
{
public:
    virtual ~Errorable() = default;

    bool hasError() const { return !mErrorMessage.isEmpty(); }
    QString errorMessage() const { return mErrorMessage; }
    void setError(const QString &message) { mErrorMessage = message; }
    void clearError() { mErrorMessage.clear(); }

    // Copies this object's error into an optional out-parameter; returns false
    // so that failing paths can end with "return passError(error);".
    bool passError(QString *error) const
    {
        if (error)
            *error = mErrorMessage;
        return false;
    }

private:
    QString mErrorMessage;
};

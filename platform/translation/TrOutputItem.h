#pragma once

#include <QString>

// What the service answered for one input item: its translation, or the
// reason it failed.
class TrOutputItem
{
public:
    QString translatedText() const { return mTranslatedText; }
    void setTranslatedText(const QString &text) { mTranslatedText = text; }
    QString errorMessage() const { return mErrorMessage; }
    // Marks the item failed with the reason.
    void setErrorMessage(const QString &message)
    {
        mErrorMessage = message;
        mError = true;
    }
    bool errorOccured() const { return mError; }

private:
    QString mTranslatedText;
    QString mErrorMessage;
    bool mError = false;
};

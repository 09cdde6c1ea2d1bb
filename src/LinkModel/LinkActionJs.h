#pragma once

#include "Serializable.h"

// JavaScript run when a link is clicked; none when the script is empty.
class LinkActionJs : public Serializable
{
    S_OBJECT(LinkActionJs)
public:
    QString script() const { return mScript; }
    void setScript(const QString &script) { mScript = script; }
    // The script with its double quotes turned into single quotes.
    QString onclickText() const;

    void sync() override;

private:
    QString mScript;
};

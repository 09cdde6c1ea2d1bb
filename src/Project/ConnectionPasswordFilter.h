#pragma once

#include "SXmlSink.h"

#include <vector>

// Passes what is written on to another sink, but for the password of every
// server or mail connection ("pwd" inside "server_settings" or "smtp"),
// which it leaves out with all it holds. Every text of the project document
// goes through it (ProjectData, the archived document, an imported one), so
// that no password reaches a project folder, wherever it comes from: an
// older document, a connection of the wallet, data kept as it was read.
// The passwords of the site's own accounts are no connection's, and stay.
class ConnectionPasswordFilter : public SXmlSink
{
public:
    // The sink (not owned) that receives the rest.
    explicit ConnectionPasswordFilter(SXmlSink *target) : mTarget(target) {}

    // Whether a password was left out.
    bool leftOutAny() const { return mLeftOutAny; }

    void startElement(const QString &name) override;
    void attribute(const QString &name, const QString &value) override;
    void characters(const QString &text) override;
    void asciiCharacters(const char *text, int length) override;
    void endElement() override;

private:
    SXmlSink *mTarget;
    // Of each element open and passed on: whether it is a connection's record.
    std::vector<bool> mOpenRecords;
    // How deep the writing is inside a password left out; 0 outside.
    int mLeftOutDepth = 0;
    bool mLeftOutAny = false;
};

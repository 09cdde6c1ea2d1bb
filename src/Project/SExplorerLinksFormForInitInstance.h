#pragma once

#include "WebSynchronization/SExplorerProject.h"

// Prepares the form scripts of the classic forms' send links it meets.
// Mode 0 (before a page is written): each script is named after the
// component that carries the link, the form's send button. Mode 1: each
// script gets a new update uid, so that the next generation writes it again.
class SExplorerLinksFormForInitInstance : public SExplorerProject
{
public:
    enum Mode { MODE_NAME_SCRIPTS = 0, MODE_RENEW_SCRIPTS = 1 };

    explicit SExplorerLinksFormForInitInstance(int mode) : mMode(mode) {}

    void handle(Serializable *object) override;

private:
    int mMode;
};

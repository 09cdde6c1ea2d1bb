#pragma once

#include "WebSynchronization/SExplorerProject.h"

// Prepares the scripts of the second-generation forms it meets (their send
// settings). Mode 0 (before a page is written): each form's identifier is
// made from the uid of the form component being explored. Mode 1: each
// script gets a new update uid, so that the next generation writes it again.
class SExplorerLinksFormV2ForInitInstance : public SExplorerProject
{
public:
    enum Mode { MODE_NAME_FORMS = 0, MODE_RENEW_SCRIPTS = 1 };

    explicit SExplorerLinksFormV2ForInitInstance(int mode) : mMode(mode) {}

    void handle(Serializable *object) override;

private:
    int mMode;
};

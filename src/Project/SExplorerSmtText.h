#pragma once

#include "WebSynchronization/SExplorerProject.h"

// Gives every translatable text it meets a new text identifier, so that
// copied texts never share identifiers with their originals; a local
// style met counts as a change too.
class SExplorerSmtText : public SExplorerProject
{
public:
    void handle(Serializable *object) override;
};

#pragma once

#include "WebSynchronization/SExplorerProject.h"

// Gives every generated object it meets a new update uid, so that the next
// generation writes it again; imported resource references keep theirs.
class SExplorerProjectRefresher : public SExplorerProject
{
public:
    void handle(Serializable *object) override;
};

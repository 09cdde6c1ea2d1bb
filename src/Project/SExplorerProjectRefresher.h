#pragma once

#include "WebSynchronization/SExplorerProject.h"

// Gives every generated object it meets a new update uid, so that the next
// generation writes it again; imported resource references keep theirs.
// With MissingOnly, only the objects that have no update uid yet get one.
class SExplorerProjectRefresher : public SExplorerProject
{
public:
    enum class Scope { Every, MissingOnly };

    explicit SExplorerProjectRefresher(Scope scope = Scope::Every) : mScope(scope) {}

    void handle(Serializable *object) override;

private:
    Scope mScope;
};

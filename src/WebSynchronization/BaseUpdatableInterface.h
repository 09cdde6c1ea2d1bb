#pragma once

#include <QString>

// Something the publication regenerates when its update key changes.
class BaseUpdatableInterface
{
public:
    virtual ~BaseUpdatableInterface() = default;
    virtual QString updateKey() const = 0;
};

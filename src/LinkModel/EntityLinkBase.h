#pragma once

#include "Serializable.h"

// Base of the target records of a link: what a click leads to. Each target
// class is registered under its class id, so that a link's target list can
// be read back; the base stores nothing.
class EntityLinkBase : public Serializable
{
    S_OBJECT(EntityLinkBase)
};

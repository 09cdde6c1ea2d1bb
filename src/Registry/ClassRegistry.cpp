#include "ClassRegistry.h"

#include "Serializable.h"

void registerPersistentClasses()
{
    // Project model: pages, templates and their per-screen records.

    // Editing scene: clipboard container and magnetic guides.

    // Text components.

    // Image and media components.

    // Menus, buttons, links and anchors (the id "EntitySwitchLng" creates an EntitySwitchLang).

    // Forms.

    // Code component.

    // Further components.

    // Grid layout.
}

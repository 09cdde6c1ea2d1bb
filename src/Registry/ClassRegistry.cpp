#include "ClassRegistry.h"

#include "Serializable.h"

#include <QtGlobal>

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

    // The compiled-in resources (icons, templates) of the application core.
    Q_INIT_RESOURCE(resources);
}

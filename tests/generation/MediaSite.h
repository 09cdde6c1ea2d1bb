#pragma once

#include "ImageSite.h"

// A new component of the kind on the home page, with one box per screen
// ("key" -> rectangle); the page is to be saved.
template<class Component> Component *placeComponent(Project *project, const QMap<QString, QRect> &boxes)
{
    auto *component = new Component;
    for (auto it = boxes.begin(); it != boxes.end(); ++it) {
        DataResponsiveComp *record = component->responsiveComp(ScreenKey(ScreenResponsive(it.key())));
        record->geometry().setSize(it.value().size());
        record->geometry().setPos(QRectF(it.value()).center());
    }
    project->homePage()->pageData()->items().append(component);
    project->homePage()->setModified();
    return component;
}

#pragma once

#include "DatasMultiPart/SheetDescriptor.h"

#include <QVector>

// The tabs that many component kinds list, built afresh at each call with
// the label in the current language. Their sheets are the editor's: without
// an editor a tab has no factory.
class SharedSheetDescriptors
{
public:
    // Position, size, rotation and the geometry options (SheetGeometryWidget).
    static SheetDescriptor geometry();
    // The vertical position alone (SheetVerticalPositionWidget), in place of
    // the geometry tab for the kinds placed only vertically.
    static SheetDescriptor verticalPosition();
    // The entrance animation (SheetEffectWidget), listed by the kinds that
    // offer one.
    static SheetDescriptor effect();
    // What a click on the component does (SheetLinkWidget), listed by the
    // kinds a visitor can click.
    static SheetDescriptor link();
    // Text wrapping round the component (SheetTextWrappingWidget), listed
    // by the kinds that texts may flow round.
    static SheetDescriptor textWrapping();
    // The tabs of a set of pictures (gallery, slideshow): its own main tab
    // when the picture editor is registered, then effect, text wrap and
    // geometry.
    static QVector<SheetDescriptor> pictureSetTabs(const QString &mainSheetClass, const QString &icon);
};

#pragma once

#include "DatasMultiPart/ComponentDescriptor.h"
#include "DatasMultiPart/SheetDescriptor.h"

#include <QString>

// The descriptor of the button components under their name: the button
// icon, the look and label tabs (icons only), then the link, effects,
// text-wrapping and geometry tabs.
ComponentDescriptor buttonDescriptor(const QString &name);
// The same without the link and text-wrapping tabs, for a button whose
// click does its own work.
ComponentDescriptor actionButtonDescriptor(const QString &name);
// The buttons' look tab alone (SheetButtonMainWidget), for components that
// hold a button core among other things.
SheetDescriptor buttonLookTab();
// A tab of those descriptors: the icon only, built by the editor's sheet of
// that class.
SheetDescriptor buttonTab(const QString &icon, const QString &sheetClass);

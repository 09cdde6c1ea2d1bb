#pragma once

#include "Project/Screens/ScreenResponsive.h"

#include <QStringList>

class DataItemBase;

// Derives what a screen lacks from another screen by the ratio of their
// widths. Stateless.
namespace ScreenLayoutExtrapolator {

// Gives the component a record for the target screen scaled from its record
// for the source screen, when it has the one and not the other, kept above
// the page height limit (-1 for none); repairs a target record smaller than
// 2 x 2. True when something changed.
bool extrapolateComponent(DataItemBase *component, const QStringList &languageCodes,
                          const ScreenResponsive &source, const ScreenResponsive &target,
                          int pageHeightLimit);

} // namespace ScreenLayoutExtrapolator

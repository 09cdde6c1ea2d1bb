#pragma once

#include <QSize>

class CornerProperty;
class CssBlock;
class StateButtonProperty;

// The CSS of one visual state of a button or a menu bar. Each writer does
// nothing without a block or while the state is not enabled.

// The state's background gradient for the rendering type, when it has a
// colour. The gradient's CSS does not depend on the box's size.
void writeStateGradientCss(int renderingType, CssBlock *block, const StateButtonProperty *state);
// The double border: a 1 px border in the first border colour on the block,
// and nested under ".inner-box" an absolutely placed box 1 px inside it (of
// the size less 2 px, or of 100 % less 2 px for an invalid size) with a 1 px
// border in the second colour and the corner's radii less 1 px.
void writeStateHaloCss(const CornerProperty *corner, CssBlock *block, const StateButtonProperty *state,
                       const QSize &size, bool withTransition);
// The text colour and decoration ("underline" or "none").
void writeStateTextCss(CssBlock *block, const StateButtonProperty *state, bool important);

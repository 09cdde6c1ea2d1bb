/*
 * Writes the CSS of one button state into a block that the caller owns: gradient, double border,
 * and text colour with decoration. The three writers are independent and share one guard, so a
 * null block, a null state or a disabled state leaves the block untouched. A caller can therefore
 * pass the hover state without testing it first.
 */
#include "ButtonStateCss.h"

#include "ComponentItems/Button/StateButtonProperty.h"
#include "Properties/BorderProperty.h"
#include "Properties/CornerProperty.h"
#include "WebSynchronization/GenerationPage/CssBlock.h"

#include <algorithm>

namespace {

bool writesState(const CssBlock *block, const StateButtonProperty *state)
{
    return block && state && state->isEnabled();
}

// A 1 px border in the colour, with the -1 px margin that keeps the content in place.
void writeOnePixelBorder(CssBlock &block, const WColorRGBA &color)
{
    BorderProperty border;
    border.setEnabled(true);
    border.widths().append(1);
    border.colors() = {color};
    border.writeCss(block);
}

} // namespace

void writeStateGradientCss(int renderingType, CssBlock *block, const StateButtonProperty *state)
{
    if (!writesState(block, state))
        return;
    // Whether there is a gradient depends on both the rendering type and the state's colours; an
    // invalid one writes no rule.
    const WGradient gradient = StateButtonProperty::gradient(renderingType, *state);
    if (gradient.isValid())
        gradient.writeCss(block, false);
}

void writeStateHaloCss(const CornerProperty *corner, CssBlock *block, const StateButtonProperty *state,
                       const QSize &size, bool withTransition)
{
    if (!writesState(block, state))
        return;
    writeOnePixelBorder(*block, state->firstBorderColor());

    CssBlock inner;
    inner.setProperty(QStringLiteral("position"), QStringLiteral("absolute"));
    inner.setProperty(QStringLiteral("top"), QStringLiteral("1px"));
    inner.setProperty(QStringLiteral("left"), QStringLiteral("1px"));
    // A known size gives fixed lengths, for example calc(165px - 2px) by calc(28px - 2px). An
    // invalid QSize falls back to percentages, which suits CSS shared by screens of different
    // sizes. The 2 px are the 1 px offset on each side.
    const QString width =
        size.isValid() ? QStringLiteral("calc(%1px - 2px)").arg(size.width()) : QStringLiteral("calc(100% - 2px)");
    const QString height = size.isValid() ? QStringLiteral("calc(%1px - 2px)").arg(size.height())
                                          : QStringLiteral("calc(100% - 2px)");
    inner.setProperty(QStringLiteral("width"), width);
    inner.setProperty(QStringLiteral("height"), height);
    // The negative index draws the box behind the button's label and picture.
    inner.setProperty(QStringLiteral("z-index"), QStringLiteral("-1"));
    if (withTransition)
        inner.setProperty(QStringLiteral("transition"), QStringLiteral("border 0.4s"));
    writeOnePixelBorder(inner, state->secondBorderColor());

    // The inner box follows the outer corners 1 px further in, whether or
    // not the holder rounds its own corners.
    if (corner && !corner->radii().isEmpty()) {
        CornerProperty innerCorner;
        innerCorner.setEnabled(true);
        // Cleared first, so that the list holds just the reduced radii, in the order of the outer
        // ones.
        innerCorner.radii().clear();
        // Radii of 5 and 0 become 4 and 0: the floor at 0 keeps a square corner from getting a
        // negative radius.
        for (int radius : corner->radii())
            innerCorner.radii().append(std::max(radius - 1, 0));
        innerCorner.writeCss(inner);
    }
    block->setNestedBlock(QStringLiteral(".inner-box"), inner);
}

void writeStateTextCss(CssBlock *block, const StateButtonProperty *state, bool important)
{
    if (!writesState(block, state))
        return;
    block->setColorProperty(QStringLiteral("color"), state->textColor(), important);
    // "none" is written out rather than left off, so that a hover state without underline cancels
    // the underline of the normal state.
    block->setProperty(QStringLiteral("text-decoration"),
                       state->isTextUnderlined() ? QStringLiteral("underline") : QStringLiteral("none"),
                       important);
}

/*
 * Turns wrap strips into stacked pairs of empty left and right floats, round which a browser flows
 * the text. wrapShapeHtml reduces the row rectangles of a strip to bands of constant width,
 * shapeMaskDiv writes each side of a band, and textShapesHtml puts the joined strips under a class
 * per screen. A strip's top is not read: the order of the list and the heights alone decide where
 * each strip lands.
 */
#include "WrapShapeHtml.h"

#include "Registry/GlobalConstants.h"
#include "WebSynchronization/GenerationPage/ComponentGenerationContext.h"
#include "WebSynchronization/GenerationPage/CssBlock.h"
#include "WebSynchronization/GenerationPage/ItemGenerationContext.h"

#include <QMap>
#include <QPair>

#include <algorithm>
#include <optional>

namespace {

using OptionalRect = std::optional<QRect>;
using RowEntry = QPair<OptionalRect, OptionalRect>;

// A stretch of a strip in which both floats keep their width; 0 means no room taken on that side.
struct WrapBand
{
    int left;
    int right;
    int height;
};

// The room one float leaves beside the inner margin.
int floatWidth(const QRect &rect, int margin)
{
    // With a margin of 10, a rectangle 50 wide leaves a float of 40, and one 8 wide leaves 0,
    // since the margin already covers it.
    return std::max(0, rect.width() - margin);
}

// The narrower of the two rows' floats on one side, 0 unless both rows have one.
int bandWidth(const OptionalRect &previous, const OptionalRect &current, int margin)
{
    if (!previous || !current)
        return 0;
    const int a = floatWidth(*previous, margin);
    const int b = floatWidth(*current, margin);
    return a > 0 && b > 0 ? std::min(a, b) : 0;
}

} // namespace

// The side is both the float and the clear value, so floats of one side stack downwards instead of
// sitting next to each other. A div of width 0 still matters: its height pushes the following ones
// down.
QString shapeMaskDiv(int width, int height, const QString &side)
{
    CssBlock block;
    block.setProperty(QStringLiteral("width"), CssBlock::pixels(width));
    block.setProperty(QStringLiteral("height"), CssBlock::pixels(height));
    block.setProperty(QStringLiteral("float"), side);
    block.setProperty(QStringLiteral("clear"), side);
    block.setProperty(QStringLiteral("overflow"), QStringLiteral("hidden"));
    // The declarations end with ";", as the style attribute does.
    return QStringLiteral("<div class='%1' style='%2'></div>")
        .arg(QStringLiteral("zqShapeMask"), block.declarations());
}

// Example: a single left rectangle of top 0, height 10 and width 50, in a strip 10 high with
// margin 5, gives the keys 0 and 9. The bands are then 0 wide and 0 high, 45 wide and 9 high, and
// 0 wide and 1 high, which add up to the strip's height.
QString wrapShapeHtml(const TextWrappingShape &shape, int margin)
{
    QMap<int, RowEntry> rows;
    for (const QRect &rect : shape.leftRects) {
        // Both edges are entered because a band spans two neighbouring keys. QRect's bottom is top
        // + height - 1; where two rectangles of one side share a key, the later one wins.
        rows[rect.top()].first = rect;
        rows[rect.bottom()].first = rect;
    }
    for (const QRect &rect : shape.rightRects) {
        rows[rect.top()].second = rect;
        rows[rect.bottom()].second = rect;
    }
    if (!rows.isEmpty()) {
        const int last = rows.lastKey();
        // Empty rows mark the gaps. With rectangles 10 high at 0 and 30, the keys 9 and 30 would
        // otherwise be neighbours and the float would run on through the free rows between them.
        for (int y = rows.firstKey(); y < last; y += 10) {
            if (!rows.contains(y))
                rows.insert(y, RowEntry());
        }
    }

    QList<WrapBand> bands;
    int previousY = 0;
    RowEntry previous;
    for (auto it = rows.cbegin(); it != rows.cend(); ++it) {
        // Each band reaches from the previous key down to this one. The first has no previous row,
        // so it is 0 wide and only covers the space above the first rectangle.
        bands.append({bandWidth(previous.first, it.value().first, margin),
                      bandWidth(previous.second, it.value().second, margin), it.key() - previousY});
        previous = it.value();
        previousY = it.key();
    }
    if (previousY < shape.size.height())
        bands.append({0, 0, shape.size.height() - previousY});

    QList<WrapBand> merged;
    WrapBand before{0, 0, 0};
    for (const WrapBand &band : bands) {
        // The first band has the same widths as the initial value of before, so the check for an
        // empty list keeps last() from being called on it.
        if (band.left == before.left && band.right == before.right && !merged.isEmpty())
            merged.last().height += band.height;
        else
            merged.append(band);
        before = band;
    }

    // Each side is capped on its own to the width between the inner margins: 180 for a text 200
    // wide with margin 10.
    const int available = shape.size.width() - 2 * margin;
    QString html;
    for (const WrapBand &band : merged) {
        html += shapeMaskDiv(std::min(band.left, available), band.height, QStringLiteral("left"));
        html += shapeMaskDiv(std::min(band.right, available), band.height, QStringLiteral("right"));
    }
    return html;
}

QString wrapShapesHtml(const QList<TextWrappingShape> &shapes, int margin)
{
    QString html;
    for (const TextWrappingShape &shape : shapes)
        html += wrapShapeHtml(shape, margin);
    return html;
}

QString textShapesHtml(ItemGenerationContext *context, const QString &uid, int margin, bool spacers)
{
    const QList<GenerationScreenPair> pairs = context->screenList();
    const QString filled = QStringLiteral("<div class='%1'>%2</div>");
    const QString spacer = QStringLiteral("<div class='%1' style='height:%2px;'></div>");
    QString html;
    // The editor shows one screen, so only the first pair is used, with the strips held by the
    // item's context. Here the spacer is written whatever the spacers argument says.
    if (context->isEditorView()) {
        if (pairs.isEmpty())
            return html;
        const QString shapeClass = pairs.first().target().className(GlobalConstants::TEXT_SHAPE_CLASS_PREFIX);
        html += filled.arg(shapeClass, wrapShapesHtml(context->textWrapShapes(), margin));
        return html + spacer.arg(shapeClass).arg(margin);
    }
    // An unknown uid gives an empty map, so no strips are written and only the spacers can remain.
    const auto mine = context->componentContext()->textWrapShapes().value(uid);
    for (const GenerationScreenPair &pair : pairs) {
        const QString shapeClass = pair.target().className(GlobalConstants::TEXT_SHAPE_CLASS_PREFIX);
        // Strips are looked up by the pair's source screen, while the class name comes from its
        // target.
        const QString strips = wrapShapesHtml(mine.value(pair.source()), margin);
        if (!strips.isEmpty())
            html += filled.arg(shapeClass, strips);
        if (spacers)
            html += spacer.arg(shapeClass).arg(margin);
    }
    return html;
}

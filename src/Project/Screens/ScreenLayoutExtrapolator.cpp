#include "ScreenLayoutExtrapolator.h"

#include "DatasMultiPart/DataItemBase.h"
#include "DatasMultiPart/DatasResponsive/DataResponsiveComp.h"
#include "ImageProcessor/ScaledSize.h"
#include "Project/Screens/ScreenScaleRequest.h"

#include <QRectF>
#include <QtMath>

namespace {

int roundHalfUp(double value)
{
    return qFloor(value + 0.5);
}

// The scaled rectangle, or the source's own when the scaled one ends below
// the page: moved to the top and cut to the page height when still too low.
QRectF targetRect(DataItemBase *component, const DataItemGeometry &src, double factor, int limit)
{
    QRectF rect(QPointF(), QSizeF(scaledSize(src.size(), factor)));
    rect.moveCenter(src.pos() * factor);
    const QSizeF minimum = component->minimumSize();
    if (rect.width() < minimum.width())
        rect.setWidth(minimum.width());
    if (rect.height() < minimum.height())
        rect.setHeight(minimum.height());
    if (limit < 0 || rect.bottom() <= limit)
        return rect;
    rect = QRectF(QPointF(), QSizeF(src.size()));
    rect.moveCenter(src.pos());
    if (rect.bottom() > limit)
        rect.moveTop(0);
    if (rect.bottom() > limit)
        rect.setHeight(limit);
    return rect;
}

} // namespace

namespace ScreenLayoutExtrapolator {

bool extrapolateComponent(DataItemBase *component, const QStringList &languageCodes,
                          const ScreenResponsive &source, const ScreenResponsive &target, int pageHeightLimit)
{
    Q_UNUSED(languageCodes)
    if (!source.isValid())
        return false;
    bool changed = false;
    const double factor = source.ratioTo(target);
    if (component->hasResponsiveData(source) && !component->hasResponsiveData(target)) {
        DataResponsiveComp *src = component->responsiveComp(ScreenKey(source, false));
        DataResponsiveComp *tgt = component->responsiveComp(ScreenKey(target, true));
        if (src && tgt && factor > 0) {
            const QRectF rect = targetRect(component, src->geometry(), factor, pageHeightLimit);
            tgt->geometry().setSize(QSize(roundHalfUp(rect.width()), roundHalfUp(rect.height())));
            tgt->geometry().setPos(rect.center());
            tgt->geometry().setRotation(src->geometry().rotation());
            changed = true;
        }
        ScreenScaleRequest request;
        request.source = ScreenKey(source, false);
        request.target = ScreenKey(target, true);
        request.factor = factor;
        if (component->scaleFonts(request))
            changed = true;
    }
    DataResponsiveComp *tgt = component->responsiveComp(ScreenKey(target, false));
    if (tgt && tgt->geometry().size().width() < 2 && tgt->geometry().size().height() < 2) {
        tgt->geometry().setSize(QSize(30, 30));
        changed = true;
    }
    return changed;
}

} // namespace ScreenLayoutExtrapolator

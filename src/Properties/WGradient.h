#pragma once

#include "Properties/WColorRGBA.h"
#include "Serializable.h"

#include <QPointF>

class CssBlock;

// A linear gradient between two colours, held by value in the records of
// the components. Its direction and stops come from two points given in
// percent of the painted box (not limited to 0..100): the first colour
// belongs to the first point, the second to the second point. Written as
// CSS, it is first turned into a purely horizontal or vertical gradient.
class WGradient : public Serializable
{
    S_OBJECT(WGradient)
public:
    // The angle of the CSS gradient line (0 towards the top, growing
    // clockwise) and the stops of the two colours, in percent.
    struct CssGeometry
    {
        int angle = 0;
        double firstStop = 0;
        double secondStop = 0;
    };

    WGradient() = default;

    QPointF &firstPoint() { return mPt1; }
    QPointF &secondPoint() { return mPt2; }
    WColorRGBA &firstColor() { return mCol1; }
    WColorRGBA &secondColor() { return mCol2; }
    const QPointF &firstPoint() const { return mPt1; }
    const QPointF &secondPoint() const { return mPt2; }
    const WColorRGBA &firstColor() const { return mCol1; }
    const WColorRGBA &secondColor() const { return mCol2; }

    // Whether at least one of the two colours is valid.
    bool isValid() const;
    // Turns the gradient into a horizontal one (both y set to 0) when the
    // line from the first point to the second is nearer the horizontal, by
    // whole degrees (0..44, 135..224, 315..359), else into a vertical one
    // (both x set to 0).
    void snapToAxis();
    // The CSS angle and stops of a gradient snapped to an axis.
    CssGeometry cssGeometry() const;
    // Writes the gradient as the block's "background" (a plain colour when
    // the two colours are equal), with "transition" "background 0.4s" when
    // asked. The gradient itself is left as it is.
    void writeCss(CssBlock *block, bool withTransition) const;

    void sync() override;

private:
    QPointF mPt1 = QPointF(10, 10);
    QPointF mPt2 = QPointF(50, 50);
    WColorRGBA mCol1 = WColorRGBA(QColor(0x5a, 0x9f, 0xf6));
    WColorRGBA mCol2 = WColorRGBA(QColor(0x22, 0x6f, 0xdb));
};

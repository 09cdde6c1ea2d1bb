#include "StateButtonProperty.h"

#include "SContext.h"

WGradient StateButtonProperty::gradient(int renderingType, const StateButtonProperty &state)
{
    WGradient gradient;
    gradient.firstColor() = state.mColBg;
    gradient.secondColor() = state.mColGrad;
    if (renderingType == 0) {
        gradient.firstPoint() = QPointF(0, 75);
        gradient.secondPoint() = QPointF(0, 95);
    } else if (renderingType == 1) {
        gradient.firstPoint() = QPointF(0, 55);
        gradient.secondPoint() = QPointF(0, 95);
    }
    return gradient;
}

void StateButtonProperty::sync()
{
    Serializable::sync();
    SContext &c = context();
    c.sync(QStringLiteral("col_bg"), mColBg);
    c.sync(QStringLiteral("col_grad"), mColGrad);
}

#include "StateButtonProperty.h"

#include "SContext.h"

int StateButtonProperty::pictoSizeForScreen(const QString &screenKey) const
{
    return mPictoSizeResp.computedValue(screenKey, DEFAULT_PICTO_SIZE);
}

void StateButtonProperty::setTransparentColors()
{
    const WColorRGBA transparent(Qt::transparent);
    mColBg = transparent;
    mColBorder1 = transparent;
    mColBorder2 = transparent;
    mColGrad = transparent;
    mLinked = false;
}

WGradient StateButtonProperty::gradient(int renderingType, const StateButtonProperty &state)
{
    WGradient gradient;
    gradient.firstColor() = state.mColBg;
    gradient.secondColor() = state.mColGrad;
    if (renderingType == BUTTON_RENDERING_GLOSSY) {
        gradient.firstPoint() = QPointF(0, 75);
        gradient.secondPoint() = QPointF(0, 95);
    } else if (renderingType == BUTTON_RENDERING_GRADIENT) {
        gradient.firstPoint() = QPointF(0, 55);
        gradient.secondPoint() = QPointF(0, 95);
    }
    return gradient;
}

void StateButtonProperty::sync()
{
    Serializable::sync();
    SContext &c = context();
    c.sync(QStringLiteral("enabled"), mEnabled);
    c.sync(QStringLiteral("col_bg"), mColBg);
    c.sync(QStringLiteral("linked"), mLinked);
    c.sync(QStringLiteral("col_border1"), mColBorder1);
    c.sync(QStringLiteral("col_border2"), mColBorder2);
    c.sync(QStringLiteral("col_grad"), mColGrad);
    c.sync(QStringLiteral("col_text"), mColText);
    c.sync(QStringLiteral("text_underlined"), mTextUnderlined);
    c.sync(QStringLiteral("type_picto"), mTypePicto);
    c.sync(QStringLiteral("picto"), mPicto);
    c.sync(QStringLiteral("svg_picto"), mSvgPicto);
    c.sync(QStringLiteral("picto_size"), mPictoSize);
    c.sync(QStringLiteral("picto_size_resp"), mPictoSizeResp);
}

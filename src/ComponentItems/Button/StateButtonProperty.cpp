/*
 * Keeps the colours, picture and sizes of one visual state and derives from them what drawing and
 * publishing need. The two preset methods keep the linked flag in step with the colours: derived
 * colours go with a linked state, transparent ones with an unlinked one. Picture lookups go
 * through projectPicture, which resolves the stored identifier in the project; writePictureUsage
 * builds on it to describe the published image.
 */
#include "StateButtonProperty.h"

#include "ComponentItems/Button/AutoButtonColors.h"
#include "ImageProcessor/ImageFileType.h"
#include "ImageUtils.h"
#include "Project/Project.h"
#include "ResourceHandlers/ReferentielFiles/RefResourceFileEntry.h"
#include "ResourceHandlers/ReferentielFiles/ReferentielResourcesHandler.h"
#include "SContext.h"
#include "WebSynchronization/GenerationImages/WebImageUsage.h"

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
    // Left linked, the borders and the gradient colour would still count as following the
    // background.
    mLinked = false;
}

void StateButtonProperty::setDefaultColors(const QColor &background, int renderingType)
{
    mEnabled = true;
    mColBg = WColorRGBA(background);
    mLinked = true;
    AutoButtonColors colors;
    // Takes mColBg as its input, so the background has to be assigned first; the results are then
    // copied from the local object to the members.
    colors.compute(renderingType, mColBg);
    mColBorder1 = colors.firstBorder;
    mColBorder2 = colors.secondBorder;
    mColGrad = colors.gradient;
    mColText = WColorRGBA(Qt::white);
}

RefResourceFileEntry *StateButtonProperty::projectPicture(Project *project, QSize *natural) const
{
    *natural = QSize();
    const QString uid = mPicto.uuidRes();
    // The size was reset above, so a caller that gets null never reads a stale one. A state set to
    // a catalogue icon also ends here, even if a picture identifier is still stored.
    if (!project || mTypePicto != PICTO_IMAGE || uid.isEmpty())
        return nullptr;
    RefResourceFileEntry *entry = project->resourcesHandler()->findFile(uid);
    if (entry)
        *natural = ImageUtils::imageSize(entry->localFilePath(project));
    return entry;
}

void StateButtonProperty::writePictureUsage(Project *project, int side, WebImageUsage *usage) const
{
    // Cleared before the checks, so that a usage object taken again does not keep an earlier
    // picture when there is none now.
    usage->clear();
    QSize natural;
    RefResourceFileEntry *picture = projectPicture(project, &natural);
    if (!picture || side < 1)
        return;
    usage->setSrc(mPicto.uuidRes());
    // A side of 40 asks for 40 x 40, whatever the picture's own proportions; the natural size
    // found above plays no part.
    usage->setSize(isSvgFile(picture->localFilePath(project)) ? QSize(-1, -1) : QSize(side, side));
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
    // Only the percent value is given its range here; the per-screen sizes received theirs,
    // PICTO_SIZE_RANGE, when the member was constructed.
    c.sync(QStringLiteral("picto_size"), mPictoSize, PICTO_PERCENT_RANGE);
    c.sync(QStringLiteral("picto_size_resp"), mPictoSizeResp);
}

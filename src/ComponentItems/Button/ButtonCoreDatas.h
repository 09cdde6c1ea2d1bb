#pragma once

#include "ComponentItems/Button/ButtonCoreRenderContext.h"
#include "ComponentItems/Button/ButtonCoreRespDatas.h"
#include "ComponentItems/Button/ButtonCoreSizeEntry.h"
#include "ComponentItems/Button/ButtonV2CoreMultilingualDatas.h"
#include "ComponentItems/Button/StateButtonProperty.h"
#include "Properties/CornerProperty.h"
#include "Properties/ShadowProperty.h"
#include "Properties/SimpleTextStyleProperty.h"
#include "Serializable.h"
#include "WebSynchronization/GenerationImages/WebImageUsage.h"

#include <QByteArray>
#include <QList>
#include <QSize>
#include <QString>

class CssBlock;
class Project;
class RefResourceFileEntry;
struct StyleExchangeRequest;

// The look and the texts of a button-like component (the button, the form's
// send button, the upload input's button, the search button): rendering
// type, shadow, corners, per-screen label size, label margin and style, the
// normal and hover states, the published size of the normal state's picture,
// and the label and tool tip per language. It writes the button's inner HTML
// and all its CSS for the render context its holder prepares; the holder
// writes the component's element, link and classes around it.
class ButtonCoreDatas : public Serializable
{
    S_OBJECT(ButtonCoreDatas)
public:
    // The style kind under which every core holder copies and applies its style.
    static QString styleType() { return staticClassName(); }
    // What the margin field of the button tab accepts, in pixels.
    static constexpr NumberRange MARGIN_RANGE{0, 200};

    int &renderingType() { return mTypeRendering; }
    int renderingType() const { return mTypeRendering; }
    ShadowProperty &shadow() { return mShadow; }
    CornerProperty &radius() { return mRadius; }
    ButtonCoreRespDatas &respValues() { return mRespValues; }
    // Horizontal margin of the label on its aligned side, in pixels.
    int &marginH() { return mMarginH; }
    int marginH() const { return mMarginH; }
    SimpleTextStyleProperty &textStyle() { return mTextButton; }
    StateButtonProperty &normalState() { return mStateNormal; }
    const StateButtonProperty &normalState() const { return mStateNormal; }
    StateButtonProperty &overState() { return mStateOver; }
    const StateButtonProperty &overState() const { return mStateOver; }
    WebImageUsage &mainImageUsage() { return mMainImgUsages; }
    const WebImageUsage &mainImageUsage() const { return mMainImgUsages; }
    ButtonV2CoreMultilingualDatas &texts() { return mTxtCore; }
    const ButtonV2CoreMultilingualDatas &texts() const { return mTxtCore; }

    // The button's inner HTML into out, its CSS into the item's blocks; an
    // empty string without item context. Outside the editor and the preview
    // the page is told to load the icon font.
    void generateHtml(QString *out, ButtonCoreRenderContext *context) const;
    // The XML (UTF-8) of the core of a new button: uniform, normal #1f5fb2 and
    // hover #0092ff with linked colours and white text, centred label, no text.
    static QByteArray defaultDatas();
    // Describe: offers styleType(); Copy: the whole core's XML under
    // styleType(), labelled with the request's label; Apply is the holder's.
    void exchangeStyle(StyleExchangeRequest &request);
    // The published size of the normal state's project picture: the largest
    // over the screens of its per-screen size bounded by the button's smaller
    // side (an invalid size for an SVG file); no usage for another picture
    // kind, none chosen or one the project lacks.
    void updateImageUsages(Project *project, const QList<ButtonCoreSizeEntry> &entries);

    // "Glossy rendering", "Gradient rendering", "Uniform rendering"; "???" otherwise.
    static QString renderingTypeLabel(int type);
    // "text-align": center for 2, left for 1, right for 3, left otherwise.
    static void writeTextAlignCss(CssBlock *block, int align);
    // The state's gradient in an absolutely placed box of the button's height
    // with the core's corners, nested under ".gradient-box"; nothing while the
    // state is not enabled.
    void writeGradientBox(const QSize &size, const StateButtonProperty &state, bool withTransition,
                          CssBlock *parent) const;
    // The glossy shine of a button of that size and corners: a white gradient
    // over the upper 46 % inside the border, nested under ".halo-box".
    static void writeGlossyShineCss(const CornerProperty &radius, const QSize &size, CssBlock *parent);

    void sync() override;

private:
    void writeScreenCss(ItemGenerationContext *item, const ButtonCoreScreenEntry &entry,
                        const QSize &pictureSize) const;
    void writeLabelCss(const ButtonCoreScreenEntry &entry, CssBlock *normal) const;
    void writePictoCss(ItemGenerationContext *item, const ButtonCoreScreenEntry &entry,
                       const QSize &pictureSize, CssBlock *normal) const;
    void writeItemCss(ItemGenerationContext *item) const;
    QString pictoHtml(ItemGenerationContext *item, RefResourceFileEntry *picture) const;

    int mTypeRendering = BUTTON_RENDERING_GRADIENT;
    ShadowProperty mShadow;
    CornerProperty mRadius;
    ButtonCoreRespDatas mRespValues;
    int mMarginH = 0;
    SimpleTextStyleProperty mTextButton;
    StateButtonProperty mStateNormal;
    StateButtonProperty mStateOver;
    WebImageUsage mMainImgUsages;
    ButtonV2CoreMultilingualDatas mTxtCore;
};

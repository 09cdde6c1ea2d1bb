#pragma once

#include "ComponentItems/ClassicComponents/TextWrapping/TextWrappingProperties.h"
#include "DataSerializableItem.h"
#include "DatasMultiPart/ContentState.h"
#include "NumberRange.h"
#include "Properties/AnimationProperty.h"
#include "Properties/ExtraHtmlProperty.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QRectF>
#include <QSize>
#include <QSizeF>

class BasePageData;
class ButtonCoreDatas;
class CssBlock;
class CssSelectorBlocks;
class DataResponsiveComp;
class GenerationScreenPair;
class ItemRenderer;
class Project;
class StyleExchangeRequest;
class ViewChangeContext;
struct ScreenScaleRequest;

// Base of every component: the component-wide settings (lock to the page
// bottom, z order, banner mode, text wrapping, developer options, entrance
// animation, data format version) and the HTML and CSS every component
// writes around its own content. Each kind keeps its per-screen records
// (DataResponsiveComp or a subclass) and answers responsiveData from them.
class DataItemBase : public DataSerializableItem
{
    S_OBJECT(DataItemBase)
public:
    enum BanMode { BAN_NONE = 0, BAN_SIMPLE = 1, BAN_FLUID = 2 };
    // The stacking values a component may hold: far more than the stacking
    // actions number the components of a page with (0, 5, 10...), and far
    // enough from the int's ends that the bases and offsets added to them in
    // the editor and on the site never overflow. Reading and setZ bring a
    // z within it.
    static constexpr NumberRange STORED_Z_RANGE{-1000000000, 1000000000};
    // Capabilities a kind answers in supportsFeature. A rotatable kind also
    // gets the default filter of a rotated component in the editor.
    enum Feature {
        FEATURE_RESIZE = 1,
        FEATURE_ROTATE = 2,
        FEATURE_DEFAULT_BLUR_FILTER = FEATURE_ROTATE,
        FEATURE_BANNER_MODE = 4,
        FEATURE_FLOATING_MODE = 8
    };

    int typeLockToBottom() const { return mTypeLockToBottom; }
    void setTypeLockToBottom(int type) { mTypeLockToBottom = type; }
    // The place in the stacking order of the page or layer, within
    // STORED_Z_RANGE: a z given beyond it is brought within it.
    int z() const { return mZ; }
    void setZ(qint64 z) { mZ = int(STORED_Z_RANGE.fit(double(z), 0)); }
    int banMode() const { return mBanMode; }
    void setBanMode(int mode) { mBanMode = mode; }
    TextWrappingProperties &textWrapping() { return mTextWrapping; }
    ExtraHtmlProperty &extraHtml() { return mDev; }
    const ExtraHtmlProperty &extraHtml() const { return mDev; }
    AnimationProperty &animation() { return mAnim; }
    const AnimationProperty &animation() const { return mAnim; }
    int componentVersion() const { return mCompVersion; }
    void setComponentVersion(int version) { mCompVersion = version; }
    // Whether the component is fixed in the browser window.
    bool isFloat() const { return mDev.isFloat(); }
    // "id_" followed by the uid in CSS-compliant form.
    QString cssId() const;

    // Derives the record of the current screen when missing, then sizes and
    // places the component by the insertion mode, inside the page.
    void prepareInsertion(InsertionContext &context) override;
    // Writes the z-index rule, then the geometry of every generated screen.
    void generateHtml(ItemGenerationContext *context) override;
    DatasResponsiveObject *responsiveData(const ScreenKey &key) override { return nullptr; }
    GraphicsItemEditor *createEditorItem() override;
    // The geometry tab only.
    ComponentDescriptor descriptor() const override;

    virtual QSizeF minimumSize() const { return QSizeF(10, 10); }
    // Called for every page item when the editor view scrolls; true when the
    // component repainted itself.
    virtual bool onViewChanged(ViewChangeContext &context) { return false; }
    virtual int layoutMarginA(ItemGenerationContext *context) const { return 0; }
    // Subtracted from the CSS width in the editor's web views.
    virtual int layoutMarginB(ItemGenerationContext *context) const { return 0; }
    // Inner margin of the content, subtracted from the CSS width on both sides.
    virtual int innerMargin(ItemGenerationContext *context) const { return 0; }
    // Copies or applies the component's style.
    virtual void exchangeStyle(StyleExchangeRequest &request) {}
    virtual bool supportsFeature(int flag) const;
    // Normal, Empty for the empty placeholder, or Placeholder to draw the
    // placeholder under the content.
    virtual ContentState contentState(const LangKey &key) const { return ContentState::Normal; }
    // Margin the component's editor web view keeps around it.
    virtual int editorFrameOffset() const { return 30; }
    // XML of a new component of this kind with default content; empty in the base.
    virtual QByteArray defaultContent(const LangKey &key) const { return QByteArray(); }
    // Converts the font sizes of a record derived from another screen; true
    // when something changed.
    virtual bool scaleFonts(const ScreenScaleRequest &request) { return false; }
    // Where the visible content lies inside the item's rectangle; null in the base.
    virtual QRectF contentRect(Project *project, const ScreenResponsive &screen, const QRectF &rect) const
    {
        return QRectF();
    }
    // Default sizes by reference screen.
    virtual QMap<ScreenResponsive, QSize> defaultSizes() const;
    // The painter that draws the component on the scene; null in the base.
    virtual ItemRenderer *renderer() { return nullptr; }
    // The classes of the component's element, the user's developer classes
    // made safe inside a quoted attribute.
    virtual QString cssClasses(ItemGenerationContext *context) const;
    // Extra attributes of the wrapper element.
    virtual QString wrapperAttributes(ItemGenerationContext *context) const { return QString(); }
    // The entrance animation the component is written with: its own.
    virtual const AnimationProperty &entranceAnimation(ItemGenerationContext *context) const { return mAnim; }
    // Whether the component's text flows round the components that wrap
    // texts (their "type_wrap" is not 0); none in the base.
    virtual bool isTextWrapTarget() const { return false; }
    // The second-generation button the component shows (its look, texts
    // and icon, edited by the button tabs); null for the other kinds.
    virtual ButtonCoreDatas *buttonCore() { return nullptr; }

    // The key's record as a component record; null when missing (and not
    // created) or of another class.
    DataResponsiveComp *responsiveComp(const ScreenKey &key);
    bool hasResponsiveData(const ScreenResponsive &screen);
    // The project's work screens, in their order, for which a record exists.
    QList<ScreenResponsive> screensWithData(Project *project);
    // The default size of the reference screen nearest to the screen;
    // invalid when there is none.
    QSize defaultSizeForScreen(const ScreenResponsive &screen) const;
    // Derives the records of the project's work screens that are missing,
    // each from the nearest screen holding one.
    void completeMissingScreens(Project *project, BasePageData *page);

    // The component's HTML inside its visibility element; writes the
    // per-screen display rules outside the editor's web view.
    QString wrapHtmlWithScreenVisibility(ItemGenerationContext *context, const QString &html);
    // In the editor's web view, a rotated component's block gets "blur(0)"
    // as its only filter (when the kind asks for it).
    void writeDefaultFilterCss(ItemGenerationContext *context, CssBlock *block) const;
    // "z-index" and "position" of the component's class rule.
    void writeZIndexCss(ItemGenerationContext *context) const;
    // The geometry of the component for every generated screen.
    void writeAllScreensGeometryCss(ItemGenerationContext *context);
    // The geometry CSS of one screen: the rectangle (moved down by the
    // screen's vertical offset) and angle into the pair's target blocks
    // (the component's own when none are given), then the floating CSS.
    void writeScreenGeometryCss(ItemGenerationContext *context, const GenerationScreenPair &pair, QRectF rect,
                                int rotation, DataResponsiveComp *record,
                                CssSelectorBlocks *blocks = nullptr);

    void sync() override;

private:
    // Whether this is the online-shop component, whose layer sits higher.
    bool isOnlineShop() const;

    int mTypeLockToBottom = 0;
    int mZ = 0;
    int mBanMode = BAN_NONE;
    TextWrappingProperties mTextWrapping;
    ExtraHtmlProperty mDev;
    AnimationProperty mAnim;
    int mCompVersion = 1;
};

#pragma once

#include "ComponentItems/ClassicComponents/TextWrapping/TextWrappingShape.h"
#include "ScreenCssMap.h"
#include "WebSynchronization/GenerationPage/ComponentRefreshContext.h"

#include <QMap>
#include <QString>

class ComponentGenerationContext;
class LangKey;
class Project;
class SceneItemInterface;
class SynchronizationProjectContext;

// What one component is handed to write its HTML and CSS: its class names
// ("comp_" and "compVis_" followed by its number on the page), its rule
// blocks in the shared CSS, and the values of the editor's web view.
class ItemGenerationContext
{
public:
    // Takes the context's next component number. The context is not owned.
    explicit ItemGenerationContext(ComponentGenerationContext *componentContext);

    ComponentGenerationContext *componentContext() const { return mComponentContext; }
    SynchronizationProjectContext *syncContext() const;
    Project *project() const;
    const LangKey &langKey() const;
    QList<GenerationScreenPair> screenList() const;
    int generationType() const;
    bool isPreview() const { return generationType() == 1; }
    bool isEditorView() const { return generationType() == 4; }

    QString compId() const { return mCompId; }
    QString compVisId() const { return mCompVisId; }
    // Renames the component's classes ("comp_" and "compVis_" + the id).
    void setItemId(const QString &id);
    // For the editor's web view: the scene item's rotation, its HTML id as the
    // component's id, the component's frame offset and the item's wrap strips.
    void setGraphicsItem(const SceneItemInterface *item);

    // The component's rules for every screen, per screen, and the per-screen
    // rules of its visibility element.
    CssSelectorBlocks &globalBlocks();
    ScreenCssMap &screenCss();
    ScreenCssMap &visibilityCss();

    QString &html() { return mHtml; }
    // Margin of the editor's web view around the component; 0 in a site.
    int frameOffset() const { return mFrameOffset; }
    void setFrameOffset(int offset) { mFrameOffset = offset; }
    // Rotation of the scene item in the editor's web view; 0 in a site.
    int rotation() const { return mRotation; }
    void setRotation(int rotation) { mRotation = rotation; }
    // How far the component moves down per source screen (locked to the page bottom).
    QMap<ScreenResponsive, double> &bottomOffsets() { return mBottomOffsets; }
    ComponentRefreshContext &refreshContext() { return mRefreshContext; }
    // The wrap strips of the scene item, for the editor's web view of a text.
    QList<TextWrappingShape> &textWrapShapes() { return mTextWrapShapes; }
    const ComponentRefreshContext &refreshContext() const { return mRefreshContext; }

private:
    ComponentGenerationContext *mComponentContext;
    QString mHtml;
    int mFrameOffset = 0;
    QMap<ScreenResponsive, double> mBottomOffsets;
    int mRotation = 0;
    ComponentRefreshContext mRefreshContext;
    QString mCompId;
    QString mCompVisId;
    QList<TextWrappingShape> mTextWrapShapes;
};

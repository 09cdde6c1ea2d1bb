/*
 * Shows the selected component's entrance animation in an AnimationBox, rebound at each load. For
 * a form input the box gets the animation of the form in place of the component's own, and a label
 * above it says so. Edits end in the sheet's modify slots. A preview request takes another path:
 * the animation it carries goes to the web view proxy and is not stored.
 */
#include "SheetEffectWidget.h"

#include "ColorUtils.h"
#include "ComponentItems/Forms/DataItemForm.h"
#include "ComponentItems/Forms/DataItemFormV2Input.h"
#include "DatasMultiPart/DataItemBase.h"
#include "DatasMultiPart/SharedSheetDescriptors.h"
#include "EditorPixel/PageItem.h"
#include "EditorPixel/Scene.h"
#include "Inspector/Effects/AnimationBox.h"
#include "Label.h"
#include "LogRecord.h"
#include "ManagerCurrentPage/GuiObjectHandler.h"
#include "WebView/WebViewCompProxyHandler.h"

#include <QCoreApplication>
#include <QVBoxLayout>

SheetEffectWidget::SheetEffectWidget(QWidget *parent)
    : SheetWidget(parent), mAnimationBox(new AnimationBox(this)), mInfoLabel(new Label(this))
{
    mInfoLabel->setAlignment(Qt::AlignCenter);
    mInfoLabel->setWordWrap(true);
    // Only the text colour is replaced; the label's other colours are kept.
    QPalette palette = mInfoLabel->palette();
    palette.setColor(QPalette::WindowText, ColorUtils::bootstrapColorText(2));
    mInfoLabel->setPalette(palette);
    contentLayout()->addWidget(mInfoLabel);
    contentLayout()->addWidget(mAnimationBox);
}

SheetDescriptor SheetEffectWidget::descriptor()
{
    return SharedSheetDescriptors::effect();
}

void SheetEffectWidget::loadFromSelection(const SelectionChangeObject &)
{
    // The sheet counts on a selected component; without one the load is logged and stops before
    // the box is touched.
    DataItemBase *data = editedDataItem();
    if (!data) {
        LOG_RECORD(LogRecord::Invariant) << "SheetEffectWidget: the selection is no component";
        return;
    }
    // Galleries and slideshows are painted by the scene, not by a web view
    // that could replay the animation.
    const QString kind = data->className();
    // The class name is compared as a whole, so a kind with a different name keeps its preview,
    // even if it derives from one of these two.
    mAnimationBox->setPreviewVisible(kind != QLatin1String("DataItemGallery") &&
                                     kind != QLatin1String("DataItemSlideShow"));
    // The label may still show the form text of an earlier selection, so it is reset before the
    // kind of component is known.
    mInfoLabel->clear();
    mInfoLabel->hide();
    // The component's own animation is the default target, replaced below once a form is found.
    AnimationProperty *animation = &data->animation();
    // All inputs of a form enter the page with the form's animation: a
    // change of it is one of the form.
    DataItemForm *form = dynamic_cast<DataItemFormV2Input *>(data) ? captureFormOfSelection() : nullptr;
    // Null both for a component that is no form input and for an input whose form was not
    // captured; the component's own animation is then edited.
    if (form) {
        mInfoLabel->setText(QCoreApplication::translate("CommonFormStyleDatas", "Common for formulary"));
        mInfoLabel->show();
        animation = &form->animation();
    }
    mAnimationBox->bindProperty(animation);
    connect(mAnimationBox, &GroupBoxExpandableInspector::modified, this,
            form ? &SheetWidget::onModifyForm : &SheetWidget::onModifyElement, Qt::UniqueConnection);
    // Loading repeats with each selection on the same two objects; the unique connection keeps one
    // request from playing several previews.
    connect(mAnimationBox, &AnimationBox::previewRequested, this, &SheetEffectWidget::onPreviewAnimation,
            Qt::UniqueConnection);
}

void SheetEffectWidget::onPreviewAnimation(AnimationProperty animation)
{
    Scene *scene = GuiObjectHandler::instance()->editorScene();
    PageItem *item = selectedPageItem();
    // The scene is tested before its proxy is asked for, and the three conditions share one log
    // entry.
    if (!scene || !scene->webViewProxy() || !item) {
        LOG_RECORD(LogRecord::Invariant)
            << "SheetEffectWidget: a preview without scene or selected component";
        return;
    }
    ComponentRefreshContext context;
    context.refresh = false;
    // The animation travels in the context alone, so the component's data is not touched.
    context.injection.animation = animation;
    scene->webViewProxy()->modifyComps(item, context);
}

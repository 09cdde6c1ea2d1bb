/*
 * Edits the upload button's width and the upload size limit, next to the base's mandatory and
 * field name rows. The constructor creates and places the controls, then loadFromSelection()
 * points them at the values of the edited input. The width control reports changes through its own
 * signal. The limit goes through ControlBinder, so its change signal has to be reconnected on each
 * load to stay behind the binder.
 */
#include "SheetFormV2_InputUploadMainWidget.h"

#include "ComponentItems/Forms/DataItemFormV2_InputUpload.h"
#include "ComponentItems/Forms/ResponsiveTrVoIntWidget.h"
#include "ControlBinder.h"
#include "InputValidator.h"
#include "Label.h"
#include "LineEdit.h"

#include <QVBoxLayout>

namespace {

const int UPLOAD_LIMIT_GAP = 20;
const int UPLOAD_LIMIT_DECIMALS = 2;

} // namespace

SheetFormV2_InputUploadMainWidget::SheetFormV2_InputUploadMainWidget(QWidget *parent)
    : SheetFormV2InputMainWidget(parent)
    , mButtonWidth(new ResponsiveTrVoIntWidget(this))
    , mMaxUpload(new LineEdit(this))
{
    addSectionLabel(tr("size button"));
    mButtonWidth->setDefaultValue(DataItemFormV2_InputUpload::DEFAULT_BUTTON_WIDTH);
    mButtonWidth->setRange(DataItemFormV2_InputUpload::BUTTON_WIDTH_RANGE.bottom(),
                           DataItemFormV2_InputUpload::BUTTON_WIDTH_RANGE.top());
    connect(mButtonWidth, &ResponsiveTrVoIntWidget::modified, this,
            &SheetFormV2_InputUploadMainWidget::onModifyElementWithHTML);
    contentLayout()->addWidget(mButtonWidth);
    addSpacing();
    addMandatoryRow();

    contentLayout()->addSpacing(UPLOAD_LIMIT_GAP);
    auto *label = new Label(tr("Max upload input"), this);
    label->setWordWrap(true);
    contentLayout()->addWidget(label);
    addSpacing();
    mMaxUpload->setSuffixe(tr("Mo"));
    mMaxUpload->setMaximumWidth(80);
    mMaxUpload->setMaximumHeight(50);
    // The decimal separator counts too: "12.5" fits, whereas "12.25" would need five characters.
    mMaxUpload->setMaxLength(4);
    // The accepted range comes from the input's own constants, so the tab has no second copy to
    // keep in step.
    InputValidator::liveValidator(
        mMaxUpload, InputValidator::doubleValidator(DataItemFormV2_InputUpload::UPLOAD_MB_RANGE.minimum(),
                                                    DataItemFormV2_InputUpload::UPLOAD_MB_RANGE.maximum(),
                                                    UPLOAD_LIMIT_DECIMALS, this));
    contentLayout()->addWidget(mMaxUpload);
    addSpacing();

    addPhpNameRow();
    finishLayout();
}

void SheetFormV2_InputUploadMainWidget::loadFromSelection(const SelectionChangeObject &selection)
{
    Q_UNUSED(selection)
    loadInputControls();
    auto *upload = dynamic_cast<DataItemFormV2_InputUpload *>(editedDataItem());
    // The control receives the address of the input's own value, or null when the component is no
    // upload input.
    mButtonWidth->setResponsiveValue(upload ? &upload->buttonWidth() : nullptr);
    // The change is recorded after the binding has stored the typed limit.
    disconnect(mMaxUpload, &LineEdit::textChanged, this,
               &SheetFormV2_InputUploadMainWidget::onModifyElementWithHTML);
    ControlBinder::bind(mMaxUpload, upload ? &upload->maxUpload() : nullptr);
    // Qt calls slots in the order they were connected, so connecting after bind() puts this one
    // last. The disconnect before it also keeps a single connection: after three loads, one
    // keystroke still gives one call instead of three.
    connect(mMaxUpload, &LineEdit::textChanged, this,
            &SheetFormV2_InputUploadMainWidget::onModifyElementWithHTML);
}

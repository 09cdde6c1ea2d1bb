/*
 * Breaks one old form box into separate components stacked from top to bottom. Texts per language
 * are read first, because the fields look up their labels and choices in them by field number.
 * Each field then adds a label and, if its type has one, an input, and the send button closes the
 * column. All of them go through place, which moves the shared offset down, so the order of the
 * calls is the order on the page.
 */
#include "VrelkDataContactForm.h"

#include "ComponentItems/ClassicComponents/Text/DataItemSmartText.h"
#include "ComponentItems/Forms/DataItemFormV2_InputCheckBox.h"
#include "ComponentItems/Forms/DataItemFormV2_InputLargeText.h"
#include "ComponentItems/Forms/DataItemFormV2_InputSelect.h"
#include "ComponentItems/Forms/DataItemFormV2_LineEdit.h"
#include "MIGRATION_PROJETCS/ZQ4/MapBasePageZq4.h"
#include "MIGRATION_PROJETCS/ZQ4/MigrationXmlDocument.h"
#include "Project/Languages/ProjectLangSettings.h"
#include "Project/Project.h"
#include "VrelkDataButton.h"
#include "VrelkDataRichText.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace {

const QString FORM_BUTTON_PROPS = QStringLiteral("./form_button_props/");
constexpr int FORM_ROW_HEIGHT = 25;
constexpr int FORM_LARGE_TEXT_HEIGHT = 35;
// The gap between the last field and the send button.
constexpr int FORM_BUTTON_GAP = 20;

// The numbers found in a field's "type". They are compared with a plain int, so a page may hold
// values outside this list.
enum OldFieldType {
    OldLabelOnly = 0,
    OldLineEdit = 1,
    OldSelect = 2,
    OldLargeText = 3,
    OldAnyText = 4,
    OldCheckBox = 5
};

} // namespace

VrelkDataContactForm::VrelkDataContactForm() = default;

// Defined here, where the label and input types are complete; the header merely declares them, and
// their unique_ptr members need the full types to delete them.
VrelkDataContactForm::~VrelkDataContactForm() = default;

// The pointers stay owned by this reader, so they are valid as long as it lives.
QList<DataSerializableItem *> VrelkDataContactForm::components()
{
    QList<DataSerializableItem *> all;
    for (const auto &label : mLabels)
        all << label.get();
    for (const auto &input : mInputs)
        all << input.get();
    all << &mForm;
    return all;
}

void VrelkDataContactForm::readElement(MapBasePageZq4 &page)
{
    // Just the focus is taken from the base, whose readElement would place a component over the
    // whole box; here each one gets its own slice through place.
    focusElement(page);
    mBoxPos = xml().pointValue(QStringLiteral("./geometry/pos"));
    // A negative width becomes 0 and a fraction is cut off: 300.7 gives 300.
    mBoxWidth = std::trunc(std::max(xml().sizeValue(QStringLiteral("./geometry/size")).width(), 0.0));
    mZ = xml().intValue(QStringLiteral("./geometry/z"));
    // At least the first field is read, whatever the count says.
    const int fieldCount = std::max(xml().intValue(QStringLiteral("./nb_form_fields")), 1);
    // The inputs name the form by its identifier, which a saved form takes
    // from its uid.
    mForm.setUuidSendButton(mForm.getUID());
    // Must precede the fields, which take their labels and choices from the maps filled here.
    readLanguageObjects();
    refocus();
    int number = 0;
    for (const QXmlItem &field : xml().items(QStringLiteral("./form_items/OBJECT"))) {
        xml().setFocus(field);
        readField(number);
        // The number rises for a skipped field too, keeping later fields in step with their label
        // and values. Reading ends at the count or at the last field element, whichever comes
        // first.
        if (++number >= fieldCount)
            break;
    }
    refocus();
    // A line edit takes 25 + 25 and a large text 25 + 35, so after these two the offset is 110 and
    // the button starts at 130.
    mOffset += FORM_BUTTON_GAP;
    readSendButton();
}

void VrelkDataContactForm::readField(int number)
{
    const int type = xml().intValue(QStringLiteral("./type"));
    std::unique_ptr<DataItemFormV2Input> input = newInput(type, number);
    // A label-only field goes on to get its label; an unknown type gets neither label nor input.
    if (!input && type != OldLabelOnly)
        return;
    addLabel(number);
    if (!input)
        return;
    input->setMandatory(xml().boolValue(QStringLiteral("./is_mandatory")));
    const int maxChars = xml().intValue(QStringLiteral("./max_char"));
    // Zero or less leaves the limit of a new input unchanged.
    if (maxChars > 0)
        input->setMaxChars(maxChars);
    input->setAssociatedFormUid(mForm.uuidSendButton());
    place(*input, type == OldLargeText ? FORM_LARGE_TEXT_HEIGHT : FORM_ROW_HEIGHT);
    mInputs.push_back(std::move(input));
}

void VrelkDataContactForm::addLabel(int number)
{
    // A language without texts, or with fewer labels than fields, gives an empty label, which
    // still takes its row in the column.
    auto label = std::make_unique<DataItemSmartText>();
    // The old label is plain text.
    for (const QString &code : project()->langSettings().activeLanguageCodes())
        VrelkDataRichText::writeParagraph(*label, code, mLabelTexts.value(code).value(number).toHtmlEscaped(),
                                          project());
    place(*label, FORM_ROW_HEIGHT);
    mLabels.push_back(std::move(label));
}

std::unique_ptr<DataItemFormV2Input> VrelkDataContactForm::newInput(int type, int number) const
{
    switch (type) {
    case OldLineEdit:
    case OldAnyText:
        return std::make_unique<DataItemFormV2_LineEdit>();
    case OldLargeText:
        return std::make_unique<DataItemFormV2_InputLargeText>();
    case OldCheckBox:
        return std::make_unique<DataItemFormV2_InputCheckBox>();
    case OldSelect: {
        auto list = std::make_unique<DataItemFormV2_InputSelect>();
        // Semicolons separate fields and commas the choices of one field: from "red,green;yes,no"
        // field 1 gets "yes" and "no" on two lines. QStringList::value returns a copy, so the
        // replacement leaves mValues as it was.
        for (auto values = mValues.cbegin(); values != mValues.cend(); ++values)
            list->elements().setPlainText(
                values.key(), values.value().value(number).replace(QLatin1Char(','), QLatin1Char('\n')));
        return list;
    }
    default:
        return nullptr;
    }
}

void VrelkDataContactForm::readSendButton()
{
    ButtonCoreDatas &core = mForm.core();
    // Replaces the whole core with the default data, so it has to come before anything else is
    // read into it.
    core.fromUtf8(ButtonCoreDatas::defaultDatas());
    VrelkDataButton::readRendering(xml(), FORM_BUTTON_PROPS, core);
    core.textStyle().setFontFamily(xml().stringValue(FORM_BUTTON_PROPS + QStringLiteral("family")));
    VrelkDataButton::readStates(xml(), process(), FORM_BUTTON_PROPS, core);
    // The per-language labels were set before the core was reset.
    readLanguageObjects();
    place(mForm, FORM_ROW_HEIGHT);
}

void VrelkDataContactForm::readLanguageObject(const LangKey &key)
{
    // Empty parts are kept, since the position is the field number: in "Name;;Mail" field 1 has no
    // label and field 2 is "Mail".
    mLabelTexts.insert(key.code(), xml().stringValue(QStringLiteral("./labels")).split(QLatin1Char(';')));
    mValues.insert(key.code(), xml().stringValue(QStringLiteral("./vals")).split(QLatin1Char(';')));
    // The button text is not read from the page; each language gets the application's own
    // translated text.
    mForm.core().texts().label().setPlainText(key.code(),
                                              QCoreApplication::translate("DataItemForm", "Send form"));
}

void VrelkDataContactForm::place(DataItemBase &component, int height)
{
    // The offset is used before it grows by the height, so it marks the top of this component and
    // then of the next. The angle is always 0.
    page().placeComponent(component, QRectF(mBoxPos + QPointF(0, mOffset), QSizeF(mBoxWidth, height)), 0);
    component.setZ(mZ);
    mOffset += height;
}

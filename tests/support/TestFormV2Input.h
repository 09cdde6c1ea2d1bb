#pragma once

#include "ComponentItems/Forms/DataItemForm.h"
#include "ComponentItems/Forms/DataItemFormV2Input.h"
#include "DatasMultiPart/ComponentDescriptor.h"
#include "DatasMultiPart/SharedSheetDescriptors.h"
#include "FormV2Inputs.h"
#include "Registry/EditorFactories.h"
#include "WebSynchronization/GenerationPage/ComponentGenerationContext.h"
#include "WebSynchronization/GenerationPage/ItemGenerationContext.h"

// A second-generation input for tests that need what the real inputs do
// not offer yet (registering it replaces the real one-line input in those
// tests): the input base's data under the one-line input's class name; the
// effect tab, then the test's main tab (registered by the tests that show
// it) and a style tab (the text inputs' unless told otherwise); an element
// written by the input writers' rules with the text inputs' style, carrying
// the form's main check colour as check inputs paint their box with it.
class TestFormV2Input : public DataItemFormV2Input
{
public:
    static constexpr int DEFAULT_FONT_SIZE = 13;
    static QString staticClassName() { return QStringLiteral("DataItemFormV2_LineEdit"); }
    static QString mainSheetClassName() { return QStringLiteral("TestFormV2InputMainWidget"); }
    QString className() const override { return staticClassName(); }
    ComponentDescriptor descriptor() const override
    {
        ComponentDescriptor descriptor;
        descriptor.sheets = {SharedSheetDescriptors::effect()};
        for (const QString &sheet : {mainSheetClassName(), styleSheetClass}) {
            SheetDescriptor tab;
            tab.icon = QStringLiteral(":/components/sheets/form/design_input.png");
            tab.factory = EditorFactories::sheetFactory(sheet);
            descriptor.sheets.append(tab);
        }
        return descriptor;
    }
    void generateHtml(ItemGenerationContext *context) override
    {
        DataItemForm *form = findAssociatedForm(context->componentContext()->page());
        writeInputCss(context, QStringLiteral("input"), form ? &form->inputStyles().lineEditStyle() : nullptr,
                      DEFAULT_FONT_SIZE,
                      {{QStringLiteral("max-height"), Qt::Vertical},
                       {QStringLiteral("width"), Qt::Horizontal},
                       {QStringLiteral("height"), Qt::Vertical}});
        const QString element =
            QStringLiteral("<input type='text' %1 data-uuid-form=\"%2\" class=' trvo-form-input "
                           "trvo-form-lineedit' name=\"%3\" data-check-colour=\"%4\"%5/>")
                .arg(formTabIndex(context, form), formIdentifierValue(form), phpFieldName(form),
                     form ? form->inputStyles().checkStyle().mainColor().toCss() : QString(),
                     requiredAttribute());
        setInputHtml(context, element);
    }

    QString styleSheetClass = QStringLiteral("SheetFormCommonLineEditAspectWidget");

    // Centres the screen's record, of the default size, on the position.
    void place(const QString &screen, const QPointF &centre)
    {
        DataResponsiveComp *record = responsiveComp(ScreenKey(ScreenResponsive(screen)));
        record->geometry().setSize(QSize(220, 30));
        record->geometry().setPos(centre);
    }
};

inline void registerTestFormV2Input()
{
    Serializable::initClassIdOf<TestFormV2Input>(TestFormV2Input::staticClassName());
}

#pragma once

#include "ComponentItems/Forms/DataItemForm.h"
#include "ComponentItems/Forms/DataItemFormV2_InputCheckBox.h"
#include "ComponentItems/Forms/DataItemFormV2_InputRadio.h"
#include "ComponentItems/Forms/DataItemFormV2_InputSwitch.h"
#include "DatasMultiPart/LangKey.h"
#include "ImageSite.h"

#include <memory>

// The kinds of check inputs by their stored number.
inline std::unique_ptr<DataItemFormV2_BaseCheck> checkPrototype(int kind)
{
    switch (kind) {
    case 1:
        return std::make_unique<DataItemFormV2_InputRadio>();
    case 2:
        return std::make_unique<DataItemFormV2_InputSwitch>();
    default:
        return std::make_unique<DataItemFormV2_InputCheckBox>();
    }
}

// A new component as a palette or form tab button makes it: the prototype's
// default content in the language, read back.
template<class T> std::unique_ptr<T> newFromDefaultContent(const T &prototype, const QString &lang)
{
    const QByteArray content = prototype.defaultContent(LangKey(lang));
    std::unique_ptr<Serializable> made(Serializable::newInstanceFromString(QString::fromUtf8(content)));
    auto *component = dynamic_cast<T *>(made.get());
    if (component)
        made.release();
    return std::unique_ptr<T>(component);
}

// The generation bench's project on the screens 320 and 960, whose home page
// gets second-generation forms and check inputs.
class CheckInputSite : public ImageSite
{
public:
    static constexpr const char *LANG = "fr";

    CheckInputSite() : ImageSite({"320", "960"}) {}

    BasePage *home() const { return project->homePage(); }

    // A new form of the home page with the identifier, its send button at
    // the bottom.
    DataItemForm *placeForm(const QString &identifier)
    {
        DataItemForm *form = newFromDefaultContent(DataItemForm(), LANG).release();
        form->setUuidSendButton(identifier);
        place(form, QPointF(150, 900));
        return form;
    }

    // A new check input of the kind, made by the form tab's button of the
    // form (any form when empty), centred at that height on every screen.
    DataItemFormV2_BaseCheck *placeCheck(int kind, const QString &formUid, double y)
    {
        std::unique_ptr<DataItemFormV2_BaseCheck> prototype = checkPrototype(kind);
        prototype->setAssociatedFormUid(formUid);
        DataItemFormV2_BaseCheck *input = newFromDefaultContent(*prototype, LANG).release();
        place(input, QPointF(150, y));
        return input;
    }

    // Puts the component on the home page at the same place on every screen.
    void place(DataItemBase *component, const QPointF &centre)
    {
        for (const QString &screen : {QStringLiteral("320"), QStringLiteral("960")}) {
            DataResponsiveComp *record = component->responsiveComp(ScreenKey(ScreenResponsive(screen), true));
            record->geometry().setSize(QSize(220, 30));
            record->geometry().setPos(centre);
        }
        home()->pageData()->items().append(component);
        home()->setModified();
    }
};

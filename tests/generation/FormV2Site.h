#pragma once

#include "ComponentItems/Forms/DataItemForm.h"
#include "ComponentItems/Forms/DataItemFormV2Input.h"
#include "DatasMultiPart/LangKey.h"
#include "FormV2Inputs.h"
#include "ImageSite.h"
#include "Project/BasePage.h"

#include <memory>

// A component as the palette or a form's tab makes one: the default content
// of the prototype in the language, read back as a component.
template<class Component>
std::unique_ptr<Component> fromDefaultContent(const Component &prototype, const QString &lang)
{
    const QByteArray content = prototype.defaultContent(LangKey(lang));
    std::unique_ptr<Serializable> made(Serializable::newInstanceFromString(QString::fromUtf8(content)));
    auto *component = dynamic_cast<Component *>(made.get());
    if (component)
        made.release();
    return std::unique_ptr<Component>(component);
}

// A component made from the prototype as the palette or a form's tab makes
// it, placed on the page in the box of the screen "960".
template<class Component>
Component *placeOnPage(BasePage *page, const Component &prototype, const QRect &box, const QString &lang)
{
    Component *component = fromDefaultContent(prototype, lang).release();
    if (!component)
        return nullptr;
    DataResponsiveComp *record =
        component->responsiveComp(ScreenKey(ScreenResponsive(QStringLiteral("960"))));
    record->geometry().setSize(box.size());
    record->geometry().setPos(QRectF(box).center());
    page->pageData()->items().append(component);
    page->setModified();
    return component;
}

// A new form on the home page with its identifier and a box on "320" and "960".
inline DataItemForm *placeForm(ImageSite &site, const QString &identifier, const QString &lang)
{
    DataItemForm *form = fromDefaultContent(DataItemForm(), lang).release();
    form->setUuidSendButton(identifier);
    for (const QString &screen : {QStringLiteral("320"), QStringLiteral("960")}) {
        DataResponsiveComp *record = form->responsiveComp(ScreenKey(ScreenResponsive(screen)));
        record->geometry().setSize(QSize(165, 28));
        record->geometry().setPos(QPointF(100, 500));
    }
    site.project->homePage()->pageData()->items().append(form);
    return form;
}

// A new input of the kind on the home page, added from the tab of the form
// named (the palette's when empty), of its default size, centred on the
// positions of the screens.
template<class Input>
Input *placeInput(ImageSite &site, const QString &formUid, const QMap<QString, QPointF> &centres,
                  const QString &lang)
{
    Input prototype;
    prototype.setAssociatedFormUid(formUid);
    Input *input = fromDefaultContent(prototype, lang).release();
    const QSize size = prototype.defaultSizes().value(ScreenResponsive(QStringLiteral("960")));
    for (auto it = centres.begin(); it != centres.end(); ++it) {
        DataResponsiveComp *record = input->responsiveComp(ScreenKey(ScreenResponsive(it.key())));
        record->geometry().setSize(size);
        record->geometry().setPos(it.value());
    }
    site.project->homePage()->pageData()->items().append(input);
    return input;
}

#pragma once

#include "ComponentItems/Forms/DataItemForm.h"
#include "DatasMultiPart/LangKey.h"
#include "LocalSite.h"
#include "Project/Page.h"
#include "TestFormV2Input.h"

#include <memory>

// A new form as the palette makes one: the default content of a prototype
// in the language, read back as a component.
inline std::unique_ptr<DataItemForm> newForm(const QString &lang = QStringLiteral("fr"))
{
    const QByteArray content = DataItemForm().defaultContent(LangKey(lang));
    std::unique_ptr<Serializable> made(Serializable::newInstanceFromString(QString::fromUtf8(content)));
    auto *form = dynamic_cast<DataItemForm *>(made.get());
    if (form)
        made.release();
    return std::unique_ptr<DataItemForm>(form);
}

// A new form on the home page with its identifier and a box on every screen.
inline DataItemForm *placeForm(LocalSite &site, const QString &identifier)
{
    DataItemForm *form = newForm().release();
    form->setUuidSendButton(identifier);
    for (const QString &screen : {QStringLiteral("320"), QStringLiteral("960")}) {
        DataResponsiveComp *record = form->responsiveComp(ScreenKey(ScreenResponsive(screen)));
        record->geometry().setSize(QSize(165, 28));
        record->geometry().setPos(QPointF(100, 500));
    }
    site.project->homePage()->pageData()->items().append(form);
    return form;
}

// A new input of the home page naming the form, centred on the positions
// of the screens.
inline TestFormV2Input *placeInput(LocalSite &site, const QString &formUid,
                                   const QMap<QString, QPointF> &centres)
{
    auto *input = new TestFormV2Input;
    input->setAssociatedFormUid(formUid);
    for (auto it = centres.begin(); it != centres.end(); ++it)
        input->place(it.key(), it.value());
    page->pageData()->items().append(input);
    return input;
}

// The one-line text input as the form's script sees it: a text field,
// answering the mail when it is the reply-to field.
class TestTextFieldInput : public TestFormV2Input
{
public:
    bool isTextField() const override { return true; }
    bool isReplyToField() const override { return replyTo; }
    bool replyTo = false;
};

// The radio button of a group (negative: none) as the form's script sees it.
class TestRadioInput : public TestFormV2Input
{
public:
    static QString staticClassName() { return QStringLiteral("DataItemFormV2_InputRadio"); }
    QString className() const override { return staticClassName(); }
    int radioGroupIndex() const override { return group; }
    int group = -1;
};

// The file input as the form's script sees it.
class TestFileFieldInput : public TestFormV2Input
{
public:
    static QString staticClassName() { return QStringLiteral("DataItemFormV2_InputUpload"); }
    QString className() const override { return staticClassName(); }
    bool isFileField() const override { return true; }
    qint64 maxUploadBytes() const override { return maxBytes; }
    qint64 maxBytes = 512 * 1024;
};

// Adds the input to the page, naming the form, its label given, at the
// height given on the screens 320 and 960 (inputs are sent top to bottom).
template<class Input>
Input *addFieldInput(BasePage *page, const QString &formUid, const QString &label, int top)
{
    auto *input = new Input;
    input->setAssociatedFormUid(formUid);
    input->setMailLabel(label);
    for (const QString &screen : {QStringLiteral("320"), QStringLiteral("960")})
        input->place(screen, QPointF(300, top));
    page->pageData()->items().append(input);
    return input;
}

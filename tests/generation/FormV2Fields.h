#pragma once

#include "FormV2Site.h"

// The language the form tests make their components in.
inline const QString &formTestLang()
{
    static const QString lang = QStringLiteral("fr");
    return lang;
}

// The box of an input on "320" and "960" at the height given: the form's
// script sends its inputs from top to bottom.
inline QMap<QString, QPointF> boxAtHeight(int top)
{
    return {{QStringLiteral("320"), QPointF(300, top)}, {QStringLiteral("960"), QPointF(300, top)}};
}

// A new input of the kind on the project's home page (or on the page or
// template given), as its form's tab adds it, with its mail label, at the
// height given.
template<class Input>
Input *addFieldInput(Project *project, const QString &formUid, const QString &label, int top,
                     BasePage *holder = nullptr)
{
    Input prototype;
    prototype.setAssociatedFormUid(formUid);
    Input *input = fromDefaultContent(prototype, formTestLang()).release();
    const QMap<QString, QPointF> boxes = boxAtHeight(top);
    for (auto it = boxes.begin(); it != boxes.end(); ++it) {
        DataResponsiveComp *record = input->responsiveComp(ScreenKey(ScreenResponsive(it.key())));
        record->geometry().setSize(QSize(220, 30));
        record->geometry().setPos(it.value());
    }
    input->setMailLabel(label);
    (holder ? holder : project->homePage())->pageData()->items().append(input);
    return input;
}

// A radio button of a group (negative: none), as the form's script sees the
// radio input.
class TestRadioInput : public DataItemFormV2Input
{
public:
    QString className() const override { return QStringLiteral("DataItemFormV2_InputRadio"); }
    int radioGroupIndex() const override { return group; }
    int group = -1;
};

inline TestRadioInput *addRadio(ImageSite &site, const QString &formUid, const QString &label, int top,
                                int group)
{
    auto *radio = new TestRadioInput;
    radio->setAssociatedFormUid(formUid);
    radio->setMailLabel(label);
    radio->group = group;
    const QMap<QString, QPointF> boxes = boxAtHeight(top);
    for (auto it = boxes.begin(); it != boxes.end(); ++it) {
        DataResponsiveComp *record = radio->responsiveComp(ScreenKey(ScreenResponsive(it.key())));
        record->geometry().setSize(QSize(20, 20));
        record->geometry().setPos(it.value());
    }
    site.project->homePage()->pageData()->items().append(radio);
    return radio;
}

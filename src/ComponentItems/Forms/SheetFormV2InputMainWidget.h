#pragma once

#include "Inspector/SheetWidget.h"

#include <QList>

class DataItemForm;
class DataItemFormV2Input;
class LineEdit;
class QCheckBox;
class QComboBox;
class QPlainTextEdit;
class SmtMultiLangTextItem;
class SpinBox;

// The base of the second-generation inputs' main tabs. Its constructor
// builds the form row; each input's tab then adds the rows it needs with the
// builders below, in its own order, ends with finishLayout() and calls
// loadInputControls() from its loadFromSelection(). A control is null until
// its row is built.
class SheetFormV2InputMainWidget : public SheetWidget
{
    Q_OBJECT
public:
    explicit SheetFormV2InputMainWidget(QWidget *parent = nullptr);

    // The text above the mail-label row (the radio button's tab shows it too).
    static QString mailLabelDescription();

    QComboBox *formCombo() const { return mFormCombo; }
    LineEdit *mailLabelEdit() const { return mMailLabel; }
    LineEdit *placeholderEdit() const { return mPlaceholder; }
    QCheckBox *mandatoryCheck() const { return mMandatory; }
    SpinBox *maxCharsSpin() const { return mMaxChars; }
    QPlainTextEdit *phpNameView() const { return mPhpName; }

    // The edited input's form on the current page; null when the edited
    // component is no second-generation input or the page has no form.
    DataItemForm *associatedForm() const;
    // The forms of the current page: its own first, then its templates'.
    QList<DataItemForm *> formsOfCurrentPage() const;
    // Refills the form list and selects the input's form: the first entry
    // ("Default form in page") when its form uid names none of them.
    void refreshFormList();

public slots:
    // The edited input names the chosen form: one undo step.
    void onModifyAssociatedForm();
    // Shows the input's field name when it has a form on the current page;
    // hides the view otherwise.
    void refreshVariablePhpName();

protected:
    void addMandatoryRow();
    void addMaxCharsRow();
    void addPlaceholderRow();
    void addMailLabelRow();
    void addPhpNameRow();

    // The edited component as an input; null for another component.
    DataItemFormV2Input *editedInput() const;
    // Binds the rows that exist to the edited input, then refreshes the
    // form list.
    virtual void loadInputControls();
    // The placeholder row shows the text's language of the tab, silently.
    void loadPlaceholder(const SmtMultiLangTextItem &placeholder);
    // Stores the placeholder row's text, its white space simplified, in the
    // tab's language; the input's markup is regenerated in one undo step.
    void modifyPlaceholder(SmtMultiLangTextItem &placeholder);

private:
    void buildFormRow();

    QComboBox *mFormCombo = nullptr;
    LineEdit *mMailLabel = nullptr;
    LineEdit *mPlaceholder = nullptr;
    QCheckBox *mMandatory = nullptr;
    SpinBox *mMaxChars = nullptr;
    QPlainTextEdit *mPhpName = nullptr;
};

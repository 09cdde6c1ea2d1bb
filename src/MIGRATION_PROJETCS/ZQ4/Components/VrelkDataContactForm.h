#pragma once

#include "ComponentItems/Forms/DataItemForm.h"
#include "VrelkDataBaseComponent.h"

#include <memory>
#include <vector>

class DataItemFormV2Input;
class DataItemSmartText;

// Reads an old contact form ("VrelkDataContactForm"), one box of labelled
// fields and a send button, into a column inside the old box: a smart text
// per field label, one form input per field and the form (its send button)
// last, the inputs bound to that form.
class VrelkDataContactForm : public VrelkDataBaseComponent
{
public:
    VrelkDataContactForm();
    ~VrelkDataContactForm() override;

protected:
    void readElement(MapBasePageZq4 &page) override;
    void readLanguageObject(const LangKey &key) override;
    // The labels, then the inputs, then the form.
    QList<DataSerializableItem *> components() override;

private:
    // Makes the components of the focused field element.
    void readField(int number);
    void addLabel(int number);
    // The new input of an old field type, null for a type without one.
    std::unique_ptr<DataItemFormV2Input> newInput(int type, int number) const;
    void readSendButton();
    // Places the component in the column at the current offset, the box's
    // width wide and height high, on the first working screen, at the box's
    // stacking order.
    void place(DataItemBase &component, int height);

    DataItemForm mForm;
    std::vector<std::unique_ptr<DataItemSmartText>> mLabels;
    std::vector<std::unique_ptr<DataItemFormV2Input>> mInputs;
    // Per language: the label and the value list of each field.
    QMap<QString, QStringList> mLabelTexts;
    QMap<QString, QStringList> mValues;
    QPointF mBoxPos;
    double mBoxWidth = 0;
    int mZ = 0;
    int mOffset = 0;
};

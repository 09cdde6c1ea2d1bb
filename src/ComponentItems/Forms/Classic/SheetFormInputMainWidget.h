#pragma once

#include "Inspector/SheetWidget.h"

class DataItemFormInput;
class DataMultiLingualFormInput;
class LineEdit;
class QCheckBox;
class SpinBox;
class TextFontPropertyWidget;

// The base of the classic inputs' main tabs. It always holds the HTML-name
// row; each kind's tab adds the rows it needs with the builders below and
// binds them with bindInputControls. A control is null until its row is
// built. The tabs always show the deprecated-element banner.
class SheetFormInputMainWidget : public SheetWidget
{
    Q_OBJECT
public:
    explicit SheetFormInputMainWidget(QWidget *parent = nullptr);

    LineEdit *nameEdit() const { return mNameEdit; }
    QCheckBox *mandatoryBox() const { return mMandatoryBox; }
    QCheckBox *emailBox() const { return mEmailBox; }
    SpinBox *maxCharsBox() const { return mMaxCharsBox; }
    LineEdit *labelEdit() const { return mLabelEdit; }
    LineEdit *placeholderEdit() const { return mPlaceholderEdit; }
    TextFontPropertyWidget *textPropertiesWidget() const { return mTextProperties; }

    // Binds the controls, then shows the language's text.
    void loadFromSelection(const SelectionChangeObject &selection) override;

public slots:
    // The label or placeholder of the sheet's language, in its edit; a tab
    // with another per-language control overrides both.
    void onLoadMultilingualDatas() override;
    void onModifyMultilingualDatas() override;
    void onLoadResponsiveDatas() override;
    void onModifyResponsiveDatas() override;
    // The one-line input's type follows the e-mail box, then the change is recorded.
    void onChangeTypeInputText(bool checked);

protected:
    void addMandatoryRow();
    void addMaxCharsRow();
    void addLabelRow();
    void addPlaceholderRow();
    void addTextPropertiesRow();
    void addEmailRow();
    // Shows the banner and binds the built controls to the edited input.
    void bindInputControls();
    // The edited component as a classic input; null for another kind.
    DataItemFormInput *editedInput() const;
    // The edited input's record of the sheet's language; null without one.
    DataMultiLingualFormInput *languageRecord() const;

private:
    void buildNameRow();
    // A horizontal box holding the widget and a stretch, added to the content.
    void addLeftAligned(QWidget *widget);

    TextFontPropertyWidget *mTextProperties = nullptr;
    LineEdit *mPlaceholderEdit = nullptr;
    LineEdit *mNameEdit = nullptr;
    LineEdit *mLabelEdit = nullptr;
    QCheckBox *mMandatoryBox = nullptr;
    QCheckBox *mEmailBox = nullptr;
    SpinBox *mMaxCharsBox = nullptr;
};

#pragma once

#include "DatasMultiPart/DataItemBase.h"
#include "NumberRange.h"
#include "Properties/SimpleTextStyleProperty.h"
#include "Properties/WColorRGBA.h"

class DataResponsiveComp;
class LangKey;

// The base of the classic form inputs: the name under which the input's
// value is posted, whether the form needs a value, the character limit,
// for a one-line input whether it holds an e-mail address (the reply
// address of the form's mail), and the style of a radio button's or check
// box's label. It writes the HTML every input shares; each kind supplies
// its element and its CSS.
class DataItemFormInput : public DataItemBase
{
    S_OBJECT(DataItemFormInput)
public:
    static constexpr int DEFAULT_MAX_CHARS = 256;
    // What the character limit's field accepts.
    static constexpr NumberRange MAX_CHARS_RANGE{1, 7000};

    // The text kinds of a one-line input.
    enum class TextInputType { Plain = 0, Email = 1 };

    // The name as stored, empty or not: what send-form links select.
    QString inputName() const { return mInputName; }
    void setInputName(const QString &name) { mInputName = name; }
    // The name of the generated element: the input name, "noname" when empty.
    QString htmlName() const;
    bool isMandatory() const { return mMandatory; }
    void setMandatory(bool on) { mMandatory = on; }
    // " required" when a value is mandatory.
    QString requiredAttribute() const;
    TextInputType textInputType() const { return static_cast<TextInputType>(mTypeInputText); }
    void setTextInputType(TextInputType type) { mTypeInputText = static_cast<int>(type); }
    bool isEmailInput() const { return textInputType() == TextInputType::Email; }
    int maxChars() const { return mMaxChars; }
    void setMaxChars(int count) { mMaxChars = count; }
    // The longest value the form's script accepts for the input; 0 for no limit.
    virtual int postedCharLimit() const { return 0; }
    // The values the inspector's controls edit in place.
    QString *inputNameField() { return &mInputName; }
    bool *mandatoryField() { return &mMandatory; }
    int *maxCharsField() { return &mMaxChars; }
    SimpleTextStyleProperty &textProperties() { return mTextProperties; }
    WColorRGBA &labelColor() { return mColLabel; }

    // Writes the kind's CSS for every generated screen and for all of them,
    // the base CSS, then the kind's element in its wrapper.
    void generateHtml(ItemGenerationContext *context) override;
    QSizeF minimumSize() const override { return QSizeF(25, 20); }
    // Scales the label's font size of the radio button and check box.
    bool scaleFonts(const ScreenScaleRequest &request) override;
    QMap<ScreenResponsive, QSize> defaultSizes() const override;

    void sync() override;

protected:
    // The per-language text of the kind (placeholder, label or options);
    // empty when the language has no record.
    virtual QString languageText(const LangKey &key) = 0;
    // The kind's CSS for one screen, from that screen's record.
    virtual void writeScreenCss(CssBlock &block, const DataResponsiveComp &record) = 0;
    // The kind's CSS for every screen; none in the base.
    virtual void writeGeneralCss(CssBlock &block) const {}
    // The kind's element, given its per-language text (not yet escaped).
    virtual QString elementHtml(const QString &text) const = 0;
    // The element's wrapper: "%1" the component's classes, "%2" the element.
    virtual QString innerWrapper() const { return QStringLiteral("<div class='%1'>%2</div>"); }

    // The descriptor of a kind: its icon and name, its main tab, the geometry tab.
    static ComponentDescriptor inputDescriptor(const QString &icon, const QString &name,
                                               const QString &mainTab);
    // Width and height of the record's size on the tag nested in the block.
    static void writeFieldSizeCss(CssBlock &block, const QString &tag, const DataResponsiveComp &record);
    // The label's font size of a radio button's or check box's record.
    static void writeLabelSizeCss(CssBlock &block, const DataResponsiveComp &record);
    // The label's colour and font, laid out beside the button.
    void writeLabelCss(CssBlock &block) const;
    // The button, a spacer and the label, which names the element by its id.
    QString labelledElement(const QString &input, const QString &label) const;

    // Stored by the one-line input only ("type_input_text").
    int mTypeInputText = 0;
    // Stored by the one-line and multi-line inputs only ("max_chars").
    int mMaxChars = DEFAULT_MAX_CHARS;
    // Stored by the radio button and check box only ("text_properties").
    SimpleTextStyleProperty mTextProperties;

private:
    QString mInputName;
    bool mMandatory = true;
    WColorRGBA mColLabel = WColorRGBA(Qt::black);
};

#pragma once

#include "ComponentItems/Forms/DataResponsiveFormV2Input.h"
#include "DatasMultiPart/DataItemBase.h"
#include "DatasMultiPart/DatasResponsive/DatasResponsive.h"
#include "NumberRange.h"

#include <QPair>
#include <QVector>

class BasePage;
class CommonForm_LineEdit_StyleDatas;
class DataItemForm;

// The base of the second-generation form inputs: the field's label in the
// sent mail, whether a value is required, the character limit, the
// identifier of the form it belongs to and the per-screen records. An input
// names its form only by identifier, so forms and inputs can be added,
// deleted and undone in any order.
class DataItemFormV2Input : public DataItemBase
{
    S_OBJECT(DataItemFormV2Input)
public:
    static constexpr int DEFAULT_MAX_CHARS = 256;
    // What the character limit's field accepts.
    static constexpr NumberRange MAX_CHARS_RANGE{1, 7000};

    // A size rule of the element's box: the CSS property and the side of
    // the screen's geometry it takes (horizontal: width, vertical: height).
    using BoxSizeRule = QPair<QString, Qt::Orientation>;

    QString mailLabel() const { return mLabelName; }
    QString &mailLabel() { return mLabelName; }
    void setMailLabel(const QString &label) { mLabelName = label; }
    bool isMandatory() const { return mMandatory; }
    bool &mandatory() { return mMandatory; }
    void setMandatory(bool on) { mMandatory = on; }
    int maxChars() const { return mMaxChars; }
    int &maxChars() { return mMaxChars; }
    void setMaxChars(int count) { mMaxChars = count; }
    QString associatedFormUid() const { return mAssociatedFormUid; }
    void setAssociatedFormUid(const QString &uid) { mAssociatedFormUid = uid; }

    // The form of the page (its own components first, then its templates')
    // whose identifier is the input's form uid; else the first form met;
    // null when the page holds none (or there is no page).
    DataItemForm *findAssociatedForm(const BasePage *page) const;
    // " required" when a value is mandatory.
    QString requiredAttribute() const;
    // The name under which the page posts the input's value and the form's
    // script reads it: "field_" followed by the component's CSS id.
    virtual QString phpFieldName(const DataItemForm *form) const;
    // The field's label in the sent mail.
    virtual QString fieldLabel(const BasePage *page) const;
    // What the form's script checks of the posted field; each kind answers
    // for itself. A field marked mandatory is refused blank, a choice with
    // none made, a file input without a file (a group of radio buttons is
    // mandatory when any of them is marked); a text field is refused longer
    // than maxChars; a reply-to field's value answers the mail; a file field
    // posts a file of maxUploadBytes at most; radio buttons of one group
    // index (0 or more; negative: none) post one field; a choice field posts
    // one of its choice values in one of the site's languages (the empty
    // value when nothing is chosen; no value for a field the visitor types
    // or a file).
    virtual bool isTextField() const { return false; }
    virtual bool isReplyToField() const { return false; }
    virtual bool isFileField() const { return false; }
    virtual qint64 maxUploadBytes() const { return 0; }
    virtual int radioGroupIndex() const { return -1; }
    virtual QStringList choiceValues(const QStringList &languages) const { return {}; }

    DatasResponsiveObject *responsiveData(const ScreenKey &key) override { return mResp.get(key); }
    void removeScreen(const ScreenResponsive &screen) override;
    QSizeF minimumSize() const override { return QSizeF(25, 20); }
    bool supportsFeature(int flag) const override;
    QMap<ScreenResponsive, QSize> defaultSizes() const override;
    // All inputs of a form enter the page with the form's animation.
    const AnimationProperty &entranceAnimation(ItemGenerationContext *context) const override;

    void sync() override;

protected:
    // From this data version on, the texts of an input live in its own
    // multilingual texts; before, in its per-language records ("mlng").
    static constexpr int VERSION_TEXTS_IN_ITEM = 2;

    // While reading a file of an older data version that holds per-language
    // records: moves the input to the current version and answers true, the
    // caller then takes the records' texts.
    bool upgradesLegacyTexts();
    // The CSS every input writer starts with, around the component's own
    // (position, geometry): per generated screen, the element's box nested
    // under the element name in the component's block of the target screen
    // (the font size of the form's style when there is one, then the size
    // rules from the source screen's geometry, each "!important"); then the
    // font and text colour of the form's style nested under the element name
    // in the component's plain block. The style is the form's record for
    // this kind of input; null without a form.
    void writeInputCss(ItemGenerationContext *context, const QString &element,
                       const CommonForm_LineEdit_StyleDatas *style, int defaultFontSize,
                       const QVector<BoxSizeRule> &sizeRules);
    // The keyboard order attribute of the input among its form's inputs
    // (with its trailing blank); empty without a form.
    QString formTabIndex(ItemGenerationContext *context, DataItemForm *form) const;
    // The value of the element's data-uuid-form: the form's identifier,
    // empty without a form.
    static QString formIdentifierValue(const DataItemForm *form);
    // The element inside the component's div and visibility wrapper becomes
    // the component's HTML.
    void setInputHtml(ItemGenerationContext *context, const QString &element);
    // An input's inspector: its main tab, the tab of its form's style (both
    // by registered class name), then the geometry tab.
    static ComponentDescriptor inputDescriptor(const QString &icon, const QString &name,
                                               const QString &mainSheet, const QString &styleSheet);

private:
    QString mLabelName;
    bool mMandatory = true;
    // Stored by the text inputs only, under their own key.
    int mMaxChars = DEFAULT_MAX_CHARS;
    QString mAssociatedFormUid;
    DatasResponsive<DataResponsiveFormV2Input> mResp;
};

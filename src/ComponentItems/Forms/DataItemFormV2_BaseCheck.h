#pragma once

#include "ComponentItems/Forms/DataItemFormV2Input.h"
#include "ComponentItems/Forms/DataMultiLingualFormV2_BaseCheck.h"
#include "DatasMultiPart/DatasMultilingual/DatasMultilingual.h"
#include "SmtMultiLangTextItem.h"
#include "WebSynchronization/GenerationImages/InterfaceImageContenair.h"

#include <memory>

struct ComponentDescriptor;

// What the check box, the switch and the radio button share: the visible
// label next to the box, one text per language, the element they write and
// the box the editor paints in place of the browser's control when the form
// draws its own check controls. The concrete kinds differ by their kind,
// class names and tabs; the radio button also by its group.
class DataItemFormV2_BaseCheck : public InterfaceImageContenair, public DataItemFormV2Input
{
    S_OBJECT(DataItemFormV2_BaseCheck)
public:
    // The stored numbers of the kinds.
    enum class CheckKind { CheckBox = 0, Radio = 1, Switch = 2 };

    SmtMultiLangTextItem &inputLabel() { return mTxtInputLabel; }
    const SmtMultiLangTextItem &inputLabel() const { return mTxtInputLabel; }

    // A component of this base that is none of the three kinds counts as a
    // check box.
    virtual CheckKind checkKind() const { return CheckKind::CheckBox; }
    // The size of the box the editor paints: 20 x 20, a switch 38 x 20.
    QSize boxSize() const;
    // The visible label of the language as text: the value a radio button
    // posts when chosen.
    QString labelText(const QString &lang) const;
    // A check box or a switch posts "on" when ticked, nothing otherwise; a
    // radio button its label in the page's language when chosen.
    QStringList choiceValues(const QStringList &languages) const override;

    void updateImageUsages(SExplorerImagePage *explorer) override {}
    void generateHtml(ItemGenerationContext *context) override;
    DatasMultilingualObject *multilingualData(const LangKey &key) override { return mMlng.get(key); }
    QSizeF minimumSize() const override { return QSizeF(50, 25); }
    ItemRenderer *renderer() override;

    void sync() override;

protected:
    // The tabs of a check input: its main tab, the form's check style, the geometry.
    static ComponentDescriptor checkDescriptor(const QString &icon, const QString &name,
                                               const QString &mainSheetClass);
    // The XML of the new component `fresh` once it belongs to this
    // component's form and holds the default mail label and, in the key's
    // language, the default visible label.
    QByteArray defaultContentOf(DataItemFormV2_BaseCheck &fresh, const LangKey &key, const QString &mailLabel,
                                const QString &label) const;

private:
    // Moves the label of each language from the per-language records of an
    // older file into the multilingual text.
    void convertLegacyLabels();
    // The input element and its label, or the label alone when the editor
    // paints the box.
    QString elementHtml(ItemGenerationContext *context, DataItemForm *form, bool paintedBox);

    DatasMultilingual<DataMultiLingualFormV2_BaseCheck> mMlng;
    SmtMultiLangTextItem mTxtInputLabel;
    std::shared_ptr<ItemRenderer> mRenderer;
};

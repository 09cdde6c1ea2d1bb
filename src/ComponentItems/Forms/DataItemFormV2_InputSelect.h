#pragma once

#include "ComponentItems/Forms/DataItemFormV2Input.h"
#include "ComponentItems/Forms/DataMultiLingualFormV2_InputSelect.h"
#include "DatasMultiPart/DatasMultilingual/DatasMultilingual.h"
#include "SmtMultiLangTextItem.h"
#include "WebSynchronization/GenerationImages/InterfaceImageContenair.h"

#include <QMap>
#include <QStringList>

// A drop-down list of a second-generation form. Per site language it holds
// a default message (the text of a first entry without value) and its
// entries typed one per line, each a text, or a label and a value separated
// by the last "|" of the line.
class DataItemFormV2_InputSelect : public InterfaceImageContenair, public DataItemFormV2Input
{
    S_OBJECT(DataItemFormV2_InputSelect)
public:
    static constexpr int DEFAULT_FONT_SIZE = 16;

    SmtMultiLangTextItem &defaultMessage() { return mTxtListDefaultMessage; }
    SmtMultiLangTextItem &elements() { return mTxtElementsContent; }

    // The entries of the language, in order: their values (a value may come
    // twice) and the label of each value (the last line naming a value
    // gives its label). Blank lines are no entries.
    void parseElements(const QString &lang, QStringList *values, QMap<QString, QString> *labels) const;
    // The entries' values of every language, and the empty value of the
    // first option.
    QStringList choiceValues(const QStringList &languages) const override;

    void generateHtml(ItemGenerationContext *context) override;
    DatasMultilingualObject *multilingualData(const LangKey &key) override { return mMlng.get(key); }
    ComponentDescriptor descriptor() const override;
    QByteArray defaultContent(const LangKey &key) const override;

    void sync() override;

private:
    // The options of the generated language; every text escaped.
    QString optionsHtml(const QString &lang) const;
    // Moves the entries of each language of an older file into the text.
    void convertLegacyElements();

    DatasMultilingual<DataMultiLingualFormV2_InputSelect> mMlng;
    SmtMultiLangTextItem mTxtListDefaultMessage;
    SmtMultiLangTextItem mTxtElementsContent;
};

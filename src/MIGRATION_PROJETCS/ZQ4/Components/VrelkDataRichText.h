#pragma once

#include "ComponentItems/ClassicComponents/Text/DataItemSmartText.h"
#include "VrelkDataBaseComponent.h"

// Reads an old rich text ("VrelkDataRichText") into a smart text of one
// block in the project's default text style, holding the text of each
// language as one paragraph.
class VrelkDataRichText : public VrelkDataBaseComponent
{
public:
    // Writes the HTML as the inside of the smart text's one paragraph in the
    // language, its encoded links as the paragraph's links, in the project's
    // default text style.
    static void writeParagraph(DataItemSmartText &text, const QString &language, QString html,
                               Project *project);

protected:
    void readElement(MapBasePageZq4 &page) override;
    void readLanguageObject(const LangKey &key) override;
    QList<DataSerializableItem *> components() override { return {&mText}; }

private:
    DataItemSmartText mText;
};

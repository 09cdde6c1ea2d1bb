#pragma once

#include "DatasMultiPart/DatasMultilingual/DatasMultilingual.h"
#include "DatasMultiPart/DatasMultilingual/DatasMultilingualComp.h"
#include "SmtMultiLangTextItem.h"

// The per-language record of a one-line text input in files of the first
// data version: its placeholder. Read only to move the placeholders into
// the input's multilingual text, and written back as read.
class DataMultiLingualFormV2_LineEdit : public DatasMultilingualComp
{
    S_OBJECT(DataMultiLingualFormV2_LineEdit)
public:
    QString placeholder() const { return mPlaceholder; }
    void setPlaceholder(const QString &text) { mPlaceholder = text; }

    // Sets the target's text of every language of the records to that
    // record's placeholder; other languages keep theirs.
    template<class Record>
    static void movePlaceholders(DatasMultilingual<Record> &records, SmtMultiLangTextItem &target)
    {
        for (const QString &code : records.languages()) {
            if (const Record *record = records.get(code, false))
                target.setPlainText(code, record->placeholder());
        }
    }

    void sync() override;

private:
    QString mPlaceholder;
};

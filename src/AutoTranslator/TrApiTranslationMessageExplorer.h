#pragma once

#include "ClassCastCache.h"
#include "SmtMultiLangTextItem.h"
#include "WebSynchronization/BlockTextTracker.h"
#include "WebSynchronization/SExplorerProject.h"

#include <QMap>
#include <QSet>
#include <QStringList>

class InfoProcessingCheckTr;

// Walks the multilingual texts of the project, the project document first,
// then every page and template once (templates are not walked again under
// their pages). In check mode it adds to the record, per text and target
// language, an item for each translation that is out of date, apart when it
// would replace a text written by hand; in reset mode it forgets the source
// recorded on the texts of the languages given. A text whose options do not
// say whether it is HTML is sent as HTML when it is a block of a rich text,
// as plain text otherwise.
class TrApiTranslationMessageExplorer : public SExplorerProject
{
public:
    enum Mode { MODE_CHECK = 0, MODE_RESET = 1 };

    explicit TrApiTranslationMessageExplorer(int mode);

    void handle(Serializable *object) override;

    // Project language code to iso code, for the active languages.
    QMap<QString, QString> isoByCode;
    // Code of the reference language; empty when there is none.
    QString refLangCode;
    QSet<QString> targetLangCodes;
    // Where the check adds its items and counts; not owned.
    InfoProcessingCheckTr *checkRecord = nullptr;
    int defaultStrategy = 1;
    QStringList resetLangCodes;
    int mode;

private:
    void check(SmtMultiLangTextItem *text, bool html);
    void reset(SmtMultiLangTextItem *text);
    // Whether the text's option, read with the project's strategy, lets it be translated.
    bool takesPart(const SmtMultiLangTextItem *text) const;

    ClassCastCache<SmtMultiLangTextItem> mTexts;
    BlockTextTracker mBlocks;
};

/*
 * Sorts the visited texts into work for the translation service, or clears their recorded source
 * digests. handle() first lets the block tracker see each object, then passes multilingual texts
 * to check() or reset() according to the mode. The two modes meet in the digest: a cleared one
 * matches no source, so the next check lists that translation again.
 */
#include "TrApiTranslationMessageExplorer.h"

#include "AutoTranslatorProjectProcessor.h"
#include "InfoProcessingCheckTr.h"
#include "Project/BasePage.h"

TrApiTranslationMessageExplorer::TrApiTranslationMessageExplorer(int mode)
    : SExplorerProject(mode == MODE_CHECK ? Visit::ReadsOnly : Visit::ChangesObjects), mode(mode)
{
    // Each template is walked as a document of its own.
    setWithTemplates(false);
}

void TrApiTranslationMessageExplorer::handle(Serializable *object)
{
    if (mBlocks.recordBlock(object))
        return;
    SmtMultiLangTextItem *text = mTexts.cast(object);
    if (!text)
        return;
    const bool html = mBlocks.takeIsHtml(text);
    if (mode == MODE_CHECK)
        check(text, html);
    else if (mode == MODE_RESET)
        reset(text);
}

bool TrApiTranslationMessageExplorer::takesPart(const SmtMultiLangTextItem *text) const
{
    // Option 0 follows the project's strategy and 1 always takes part; another value keeps the
    // text out.
    const int option = text->autoTranslateOption();
    if (option == 0)
        return defaultStrategy == 1;
    return option == 1;
}

void TrApiTranslationMessageExplorer::check(SmtMultiLangTextItem *text, bool html)
{
    if (!checkRecord)
        return;
    ++checkRecord->nbTexts;
    // Testing for the reference language here is also what allows find() to be dereferenced below.
    if (!takesPart(text) || !text->contains(refLangCode))
        return;
    // Read only: the pass runs on a worker thread while the editor shows the
    // project, so it must not create or detach any record.
    const SmtTextTranslatableItem &source = *text->find(refLangCode);
    const QString content = source.html();
    if (content.isEmpty())
        return;
    ++checkRecord->nbMessages;
    const QString md5 = AutoTranslatorProjectProcessor::sourceMd5(source);
    // A plain text goes to the service as plain text, not as its escaped fragment.
    const QString toTranslate = html ? content : source.toPlainText();
    for (const QString &code : qAsConst(targetLangCodes)) {
        // A missing target or a differing digest both mean out of date; a matching digest skips
        // the language even when its text was written by hand.
        const SmtTextTranslatableItem *target = text->find(code);
        if (target && target->md5_TranslationSource() == md5)
            continue;
        TrInputItem item;
        item.setIsoLangSource(isoByCode.value(refLangCode));
        item.setIsoLangTarget(isoByCode.value(code));
        item.setTarget(text, code);
        item.setSourceText(&source);
        if (currentPage())
            item.setUserData(currentPage()->uid());
        item.setHtml(html);
        item.setText(toTranslate);
        if (target && target->isWrittenByHand()) {
            checkRecord->handMadeItems.append(item);
            continue;
        }
        ++checkRecord->nbTextsToTranslate;
        // Counted once per target: a text of 120 units out of date in three languages adds 360.
        checkRecord->nbCharacters += toTranslate.length();
        checkRecord->inputItems.append(item);
    }
}

void TrApiTranslationMessageExplorer::reset(SmtMultiLangTextItem *text)
{
    for (const QString &code : qAsConst(resetLangCodes)) {
        // Touches only the languages the text already holds; the translation itself stays.
        if (text->contains(code))
            (*text)[code].setMd5_TranslationSource(QString());
    }
}

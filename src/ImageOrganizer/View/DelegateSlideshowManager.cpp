/*
 * Parses an item's entry and stores the first caption block's plain text as its label. On a failed
 * parse, a caption without blocks or no text in the current language, the map stays unchanged.
 */
#include "DelegateSlideshowManager.h"

#include "ComponentItems/ImageCollection/MixPropertySlideshow.h"
#include "Project/Languages/LanguageManager.h"

void DelegateSlideshowManager::loadItemProperties(const QString xml, QMap<int, QVariant> *properties)
{
    MixPropertySlideshow mix;
    if (!mix.fromString(xml))
        return;
    const SmtTextContainerData &caption = mix.entry().text();
    if (caption.blockCount() == 0)
        return;
    const QString lang = LanguageManager::instance()->currentLang();
    const SmtMultiLangTextItem &text = caption.block(0).datas();
    if (text.contains(lang))
        properties->insert(Qt::DisplayRole, text.toPlainText(lang));
}

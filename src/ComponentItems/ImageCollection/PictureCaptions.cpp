/*
 * Sets up the caption design of a new component and turns older plain captions into rich text. The
 * conversion goes language by language through the older records and, within each, picture by
 * picture, matching captions to entries by uid. It writes into the entries it is given.
 */
#include "PictureCaptions.h"

#include <QSet>

void PictureCaptions::resetDesign(GalleryGraphicProperties &banner, SmtDeportedBlockTextStyles &styles)
{
    // The alpha runs from 0 to 255: 0.7 * 255 = 178.5, rounded to 179.
    banner.bannerColor() = WColorRGBA(QColor(0, 0, 0, qRound(0.7 * 255)));
    styles.clear();
    styles.forceBlockCreation(2);
    SmtStyleText style;
    style.setFontFamily(QStringLiteral("Arial"));
    style.setColor(QStringLiteral("#ffffff"));
    for (int i = 0; i < styles.count(); ++i)
        styles.styleWrapper(i)->setLocalStyle(style);
}

void PictureCaptions::convertPlainCaptions(DatasMultilingual<DataMultiLingualSlideShow> &older,
                                           QList<DataItemSlideshowEntry> &entries)
{
    // Positions of the entries whose text has already been reset. The reset happens at the first
    // language that has a record; repeating it for the next one would erase the captions just
    // written. If no language has a record, the entries keep their text.
    QSet<int> started;
    for (const QString &code : older.languages()) {
        const DataMultiLingualSlideShow *record = older.get(code, false);
        if (!record)
            continue;
        for (int i = 0; i < entries.size(); ++i) {
            DataItemSlideshowEntry &entry = entries[i];
            SmtTextContainerData &text = entry.text();
            if (!started.contains(i)) {
                started.insert(i);
                text = SmtTextContainerData();
                text.appendBlock(SmtTextBlockData());
                text.appendBlock(SmtTextBlockData());
            }
            // A picture the record does not mention yields a default caption with empty texts, so
            // its two blocks are still written.
            const DataItemGalleryEntryLocalized caption = record->entries().value(entry.uuid());
            text.block(0).getForceLangDatas(code).setHtml(
                QStringLiteral("<p>") + SmtTextTranslatableItem::htmlOfPlainText(caption.label()) +
                QStringLiteral("</p>"));
            // The plain text is converted before the link is put around it; the other way round,
            // the anchor would become visible text. The links list holds one address at index 0,
            // the number written in data-link.
            QString description = SmtTextTranslatableItem::htmlOfPlainText(caption.description());
            QList<QByteArray> links;
            if (!entry.link().isNone()) {
                description = QStringLiteral("<a data-link=\"0\">") + description + QStringLiteral("</a>");
                links.append(entry.link().toString().toUtf8());
            }
            text.block(1).getForceLangDatas(code).setHtml(
                QStringLiteral("<p>") + description + QStringLiteral("</p>"), links);
        }
    }
}

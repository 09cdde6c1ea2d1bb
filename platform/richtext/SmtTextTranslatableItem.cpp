/*
 * Sets the text of one language in plain and rich form, dates its changes and syncs it. Both
 * setters go through setContent, which moves the modification date that isWrittenByHand compares
 * with the date of the automatic translation.
 */
#include "SmtTextTranslatableItem.h"

#include "SContext.h"
#include "SmtHtmlSanitizer.h"

void SmtTextTranslatableItem::setPlainText(const QString &text)
{
    setContent(text, htmlOfPlainText(text), QList<QByteArray>());
}

QString SmtTextTranslatableItem::htmlOfPlainText(const QString &text)
{
    // Escaping comes first, or the inserted line-break elements would be escaped too.
    return text.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br/>"));
}

void SmtTextTranslatableItem::setHtml(const QString &html, const QList<QByteArray> &linkDatas)
{
    SmtHtmlSanitizer sanitizer;
    setContent(sanitizer.plainText(html), sanitizer.clean(html), linkDatas);
}

void SmtTextTranslatableItem::setContent(const QString &plain, const QString &html,
                                         const QList<QByteArray> &linkDatas)
{
    // Setting equal content again must not move the date, or an untouched automatic translation
    // would pass for one corrected by hand.
    if (plain == mPlainText && html == mHtml && linkDatas == mLinks)
        return;
    mPlainText = plain;
    mHtml = html;
    mLinks = linkDatas;
    mDateModification = QDateTime::currentDateTimeUtc();
}

bool SmtTextTranslatableItem::isWrittenByHand() const
{
    if (isEmpty())
        return false;
    // A recorded source without a date still says the text was translated
    // automatically.
    if (!mDateAutoTranslation.isValid())
        return mMd5TranslationSource.isEmpty();
    // Translated at 10:00 and set again at 10:05 gives true; equal dates give false.
    return mDateModification.isValid() && mDateModification > mDateAutoTranslation;
}

void SmtTextTranslatableItem::renewTextIdentifier()
{
    mTextIdentifier = generateUniqueId();
}

void SmtTextTranslatableItem::sync()
{
    Serializable::sync();
    SContext &c = context();
    c.sync(QStringLiteral("plain"), mPlainText);
    c.sync(QStringLiteral("text_id"), mTextIdentifier);
    c.sync(QStringLiteral("html"), mHtml);
    c.sync(QStringLiteral("date_modif"), mDateModification);
    // Stored as text: each link is the XML of a link record.
    QStringList links;
    // The local list is filled for writing and read back after reading, so one sync call serves
    // both directions.
    if (c.isWriting()) {
        for (const QByteArray &link : qAsConst(mLinks))
            links.append(QString::fromUtf8(link));
    }
    c.sync(QStringLiteral("links"), links);
    if (c.isReading()) {
        mLinks.clear();
        for (const QString &link : qAsConst(links))
            mLinks.append(link.toUtf8());
    }
    c.sync(QStringLiteral("md5_TranslationSource"), mMd5TranslationSource);
    c.sync(QStringLiteral("date_auto_tr"), mDateAutoTranslation);
}

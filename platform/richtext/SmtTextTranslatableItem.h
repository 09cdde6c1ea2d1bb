#pragma once

#include "Serializable.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>

// The text of one language of a multilingual text, with the identifier by
// which the translation tools recognise it. A rich text keeps an HTML
// fragment (see SmtHtmlSanitizer for the elements it may hold) whose links
// are written <a data-link="N">, N indexing the list of link data: the XML
// text of each link, UTF-8 encoded. The plain text follows the fragment.
class SmtTextTranslatableItem : public Serializable
{
    S_OBJECT(SmtTextTranslatableItem)
public:
    QString toPlainText() const { return mPlainText; }
    // Replaces the text by plain text: the fragment becomes that text,
    // escaped, and the links are dropped.
    void setPlainText(const QString &text);
    // The fragment of a plain text: escaped, line breaks as <br/>.
    static QString htmlOfPlainText(const QString &text);
    // The rich fragment; empty for a text never given one.
    QString html() const { return mHtml; }
    // Stores the fragment cleaned through the allow-list, its plain text and
    // the links it refers to.
    void setHtml(const QString &html, const QList<QByteArray> &linkDatas = QList<QByteArray>());
    const QList<QByteArray> &linkDatas() const { return mLinks; }
    QList<QByteArray> &ref_linkDatas() { return mLinks; }
    bool isEmpty() const { return mPlainText.trimmed().isEmpty(); }
    // Empty until the text is given one.
    QString textIdentifier() const { return mTextIdentifier; }
    // Gives the text a fresh identifier, so that a copied text never shares
    // the identifier of its original.
    void renewTextIdentifier();
    // The digest of the source this text was last translated from
    // automatically; empty when it never was or when that was forgotten.
    QString md5_TranslationSource() const { return mMd5TranslationSource; }
    void setMd5_TranslationSource(const QString &md5) { mMd5TranslationSource = md5; }
    // When the text was last translated automatically; null when never.
    QDateTime dateAutoTranslation() const { return mDateAutoTranslation; }
    void setDateAutoTranslation(const QDateTime &date) { mDateAutoTranslation = date; }
    // When the content was last set (UTC); null for a text never set since
    // it was made or read from a file that did not hold the date.
    QDateTime dateModification() const { return mDateModification; }
    // Whether the text holds words the automatic translation did not write:
    // it was never translated automatically, or its content was set since
    // (a correction made in any editor moves the modification date).
    bool isWrittenByHand() const;

    void sync() override;

private:
    // Stores the content; the date moves only when the content differs.
    void setContent(const QString &plain, const QString &html, const QList<QByteArray> &linkDatas);

    QString mPlainText;
    QString mHtml;
    QList<QByteArray> mLinks;
    QString mTextIdentifier;
    QString mMd5TranslationSource;
    QDateTime mDateAutoTranslation;
    QDateTime mDateModification;
};

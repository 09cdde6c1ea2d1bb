#pragma once

#include "Serializable.h"
#include "SmtTextTranslatableItem.h"

#include <QMap>
#include <QStringList>

// A text held once per site language, keyed by language code, with the
// automatic-translation option of the text (0 follow the project, 1 always,
// any other value never) and its options (bit 1: the text is rich HTML for
// the translation service, bit 2: plain text).
class SmtMultiLangTextItem : public Serializable
{
    S_OBJECT(SmtMultiLangTextItem)
public:
    explicit SmtMultiLangTextItem(int autoTranslateOption = 0);

    int autoTranslateOption() const { return mAutoTranslateOption; }
    void setAutoTranslateOption(int option) { mAutoTranslateOption = option; }
    enum Option { OPTION_HTML = 1, OPTION_PLAIN = 2 };
    int options() const { return mOptions; }
    void setOptions(int options) { mOptions = options; }
    // The automatic-translation options a user may choose, and their labels.
    static QList<int> listAvalaibleStrategies() { return {0, 1, 2}; }
    static QString autoTrLabel(int option);

    // The language codes that hold a text, in code order.
    QStringList keys() const { return mTexts.keys(); }
    bool contains(const QString &lang) const { return mTexts.contains(lang); }
    // The text of a language; empty when the language holds none.
    QString toPlainText(const QString &lang) const;
    void setPlainText(const QString &lang, const QString &text);
    // Drops the texts of every language.
    void clear() { mTexts.clear(); }
    // The record of a language, created empty when missing.
    SmtTextTranslatableItem &operator[](const QString &lang) { return mTexts[lang]; }
    // The record of a language; null when missing.
    const SmtTextTranslatableItem *find(const QString &lang) const;

    // For a text that is a one-line name (a menu entry's label, a page's
    // name), read by the context: cuts each language's text as
    // SContext::limitName cuts a name.
    void limitToNameLength(const SContext &context);

    void sync() override;

private:
    QMap<QString, SmtTextTranslatableItem> mTexts;
    int mAutoTranslateOption;
    int mOptions = 0;
};

#pragma once

#include <QString>
#include <QVariant>

class SmtMultiLangTextItem;
class SmtTextTranslatableItem;

// One text to translate into one language: the languages (iso codes), the
// text sent to the service, whether it is an HTML fragment, the source text
// it comes from and the multilingual text and language code it goes to (not
// owned: they belong to the project's documents) and what the caller needs
// to find their document. The target language's record is not created
// here: the writer creates it, on the thread that owns the project, only
// when a translation arrives.
class TrInputItem
{
public:
    QString isoLangSource() const { return mIsoLangSource; }
    void setIsoLangSource(const QString &iso) { mIsoLangSource = iso; }
    QString isoLangTarget() const { return mIsoLangTarget; }
    void setIsoLangTarget(const QString &iso) { mIsoLangTarget = iso; }
    const SmtTextTranslatableItem *sourceText() const { return mSourceText; }
    void setSourceText(const SmtTextTranslatableItem *text) { mSourceText = text; }
    SmtMultiLangTextItem *targetTexts() const { return mTargetTexts; }
    QString targetLangCode() const { return mTargetLangCode; }
    void setTarget(SmtMultiLangTextItem *texts, const QString &langCode)
    {
        mTargetTexts = texts;
        mTargetLangCode = langCode;
    }
    QVariant userData() const { return mUserData; }
    void setUserData(const QVariant &data) { mUserData = data; }
    bool isHtml() const { return mHtml; }
    void setHtml(bool html) { mHtml = html; }
    QString text() const { return mText; }
    void setText(const QString &text) { mText = text; }

private:
    QString mIsoLangSource;
    QString mIsoLangTarget;
    const SmtTextTranslatableItem *mSourceText = nullptr;
    SmtMultiLangTextItem *mTargetTexts = nullptr;
    QString mTargetLangCode;
    QVariant mUserData;
    bool mHtml = false;
    QString mText;
};

#pragma once

#include <QString>
#include <QVariant>

class SmtTextTranslatableItem;

// One text to translate into one language: the languages (iso codes), the
// text sent to the service, whether it is an HTML fragment, the source and
// target texts it comes from and goes to (not owned: they belong to the
// project's documents) and what the caller needs to find their document.
class TrInputItem
{
public:
    QString isoLangSource() const { return mIsoLangSource; }
    void setIsoLangSource(const QString &iso) { mIsoLangSource = iso; }
    QString isoLangTarget() const { return mIsoLangTarget; }
    void setIsoLangTarget(const QString &iso) { mIsoLangTarget = iso; }
    SmtTextTranslatableItem *sourceText() const { return mSourceText; }
    void setSourceText(SmtTextTranslatableItem *text) { mSourceText = text; }
    SmtTextTranslatableItem *targetText() const { return mTargetText; }
    void setTargetText(SmtTextTranslatableItem *text) { mTargetText = text; }
    QVariant userData() const { return mUserData; }
    void setUserData(const QVariant &data) { mUserData = data; }
    bool isHtml() const { return mHtml; }
    void setHtml(bool html) { mHtml = html; }
    QString text() const { return mText; }
    void setText(const QString &text) { mText = text; }

private:
    QString mIsoLangSource;
    QString mIsoLangTarget;
    SmtTextTranslatableItem *mSourceText = nullptr;
    SmtTextTranslatableItem *mTargetText = nullptr;
    QVariant mUserData;
    bool mHtml = false;
    QString mText;
};

#pragma once

#include <QString>

class ProjectLangSettings;

// One site language as the generation sees it: its codes and the folder of
// the generated site its pages go to. A value.
class GenerationPageLangContext
{
public:
    GenerationPageLangContext() = default;
    GenerationPageLangContext(const ProjectLangSettings &settings, const QString &code);

    // Fills the record for the language. An unknown language is logged and
    // answered false (with the reason in error): the record stays reset and
    // nothing is to be written for that language.
    bool setLang(const ProjectLangSettings &settings, const QString &code, QString *error = nullptr);
    // The open project's current language.
    void setCurrentLang();
    // Empties the codes and the folder; the in-folder flag becomes -1.
    void reset();

    bool hasLang() const { return !mLang.isEmpty(); }
    QString lang() const { return mLang; }
    QString isoCode() const { return mIsoCode; }
    QString messagesLang() const { return mMessagesLang; }
    // The messages language when set, else the language code.
    QString messagesLangOrLang() const { return mMessagesLang.isEmpty() ? mLang : mMessagesLang; }
    // "xx/" for a language folder, empty for the site root.
    QString langFolder() const { return mLangFolder; }
    // 1 when the pages lie in a language folder (the folder is not empty),
    // 0 at the root, -1 not set.
    int inLangFolder() const { return mInLangFolder; }
    bool isShopContent() const { return mShopContent; }
    void setShopContent(bool on) { mShopContent = on; }

private:
    bool mShopContent = false;
    QString mLang;
    QString mIsoCode;
    QString mMessagesLang;
    QString mLangFolder;
    int mInLangFolder = 0;
};

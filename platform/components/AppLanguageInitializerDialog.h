#pragma once

#include "Dialog.h"

#include <QStringList>

#include <functional>

class QComboBox;

// The choice of the interface language at start-up, among the languages the
// program has: English, in which it is written, and each language with an
// interface catalogue "app_<code>.qm" in the languages folder. The choice is
// kept in the user settings; once made, later start-ups apply it without
// asking.
class AppLanguageInitializerDialog : public Dialog
{
    Q_OBJECT

public:
    // Answers the dialog in its place (tests): receives the languages and the
    // proposed one, returns the chosen code, or an empty string to refuse.
    using ChoiceHook = std::function<QString(const QStringList &languages, const QString &proposed)>;

    AppLanguageInitializerDialog(const QStringList &languages, const QString &proposed,
                                 QWidget *parent = nullptr);

    QString selectedLanguage() const;

    // Applies the stored language, or asks for one when none is stored and
    // there is a choice. False when the user refuses to choose: the program
    // then ends. The chosen language is stored and its catalogue installed.
    static bool displayLanguageDialog(QWidget *parent);

    // The folder of the interface catalogues: the data folder's languages
    // folder (ApplicationUtils::pathLanguages) unless another is set.
    static void setLanguagesFolder(const QString &folder);
    static QString languagesFolder();
    // "en" first, then the codes of the catalogues found, sorted.
    static QStringList availableLanguages();
    // The language whose catalogue is installed ("en" when none is).
    static QString currentLanguage();
    static void setChoiceHook(ChoiceHook hook);

private:
    static QString proposedLanguage(const QStringList &languages);
    static bool installLanguage(const QString &code);

    QComboBox *mCombo;
};

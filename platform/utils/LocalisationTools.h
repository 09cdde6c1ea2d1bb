#pragma once

#include <QString>
#include <QStringList>

// Translated standard texts and the languages of the installed catalogues.
namespace LocalisationTools {

// Standard text number n, translated in the context "LocalisationTools":
// 0 preferences, 9 delete, 10 cut, 11 copy, 12 paste, 13 select all, 15 save,
// 22 rename, 24 new folder, 25 the question whether to delete "%1",
// 26 duplicate, 27 unselect all. Empty for any other number.
QString trQtMessages(int n);

// The language codes of the catalogues mask + code + ".qm" in folder, sorted
// ("app_" finds "fr" in "app_fr.qm").
QStringList findLanguagesFromTranslationMask(const QString &folder, const QString &mask);

// Whether the interface language's two first letters are code, whatever the case.
bool currentLanguageMatch(const QString &code);

} // namespace LocalisationTools

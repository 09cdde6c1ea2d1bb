#pragma once

#include <QString>
#include <QStringList>

// Addresses of the product's web site, documentation and contact page. Each is
// set with the languages the site offers; "{{lang}}" in an address becomes the
// offered language that best matches the interface language. Empty until set.
namespace CoreAppUrlUtils {

void initApplicationWebSite(const QString &address, const QStringList &languages = {});
void initDocumentation(const QString &address, const QStringList &languages = {});
void initContactUs(const QString &address, const QStringList &languages = {});

// The interface language ("fr", "pt_BR"...); the system locale's by default.
void setCurrentLanguage(const QString &code);
QString currentLanguage();

QString urlApplicationWebSite();
// The documentation root followed by page.
QString urlDocumentation(const QString &page = QString());
QString urlContactUs();

// The language of languages best matching code: the same code, else the same
// two-letter language, else "en", else the first; code itself when the list is
// empty.
QString bestLanguage(const QString &code, const QStringList &languages);

} // namespace CoreAppUrlUtils

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Text helpers: fresh names and identifiers, search words, digests as text.
namespace StringUtils {

// A name not in names: base + suffix when free, else base + pattern (holding
// "%1") filled with the first number from 1 that gives a free name, + suffix.
// findNoExistantName({"a", "a (1)"}, "a", " (%1)") gives "a (2)".
QString findNoExistantName(const QStringList &names, const QString &base, const QString &pattern,
                           const QString &suffix = QString());
// One name per asked name, in order: the asked name itself unless a name
// given before took it, else that name followed by "_2", "_3"..., the first
// that no name asks for and none was given. Names are compared without case.
// uniqueNames({"a", "A", "a_2"}) gives "a", "A_3", "a_2".
QStringList uniqueNames(const QStringList &asked);
// A fresh identifier: lower-case hexadecimal groups joined by "-", no braces.
QString generateUUID();

// The words of a text for the site search: split at white space,
// punctuation and hyphens, each word as normalizeTextForSearch gives it; no
// empty word. "Déjà-vu, l'été!" gives deja, vu, l, ete; "Привет" gives привет.
QStringList splitTextForSearch(const QString &text);
// The text as the search compares it: lower case, accents (combining marks)
// dropped, only the letters and digits of every script, white space, "-"
// and "_" kept, white space collapsed.
QString normalizeTextForSearch(const QString &text);
// The version of the rule above. Stored beside search words, so that words
// made by an older rule are made again (0: accents and every letter outside
// ASCII were dropped).
const int SEARCH_WORDS_RULE_VERSION = 1;
// The text without its combining accents ("Équipe" gives "Equipe").
QString removeAccents(const QString &text);
// The text with its first character in upper case.
QString capitalize(const QString &text);

// The bytes as digits of base 2, 4, 8, 16 or 32, most significant bits first,
// alphabet "0-9a-v" (base 16 is plain lower-case hexadecimal). The same bytes
// always give the same text.
QString byteArrayToString(const QByteArray &bytes, int base);

} // namespace StringUtils

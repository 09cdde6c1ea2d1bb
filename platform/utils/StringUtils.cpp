/*
 * Builds unused names, search words and digit texts out of plain strings; the functions share no
 * state. The two name makers first put the names to avoid in a set, then try numbered candidates
 * until one is free. For the search, splitTextForSearch cuts a text into parts and passes each one
 * through normalizeTextForSearch, so that both give the same form of a word.
 */
#include "StringUtils.h"

#include "LogRecord.h"

#include <QRegularExpression>
#include <QSet>
#include <QUuid>

namespace StringUtils {

QString findNoExistantName(const QStringList &names, const QString &base, const QString &pattern,
                           const QString &suffix)
{
    const QSet<QString> used(names.cbegin(), names.cend());
    if (!used.contains(base + suffix))
        return base + suffix;
    QString numbered = pattern;
    if (!numbered.contains(QStringLiteral("%1"))) {
        LOG_RECORD(LogRecord::Invariant) << "findNoExistantName pattern without %1: " << pattern;
        // Without a place for the number every candidate would be the same text, and the loop
        // below would not end once that text is taken.
        numbered += QStringLiteral("%1");
    }
    // One of the first names.size() + 1 numbers is always free.
    for (int n = 1;; ++n) {
        const QString candidate = base + numbered.arg(n) + suffix;
        if (!used.contains(candidate))
            return candidate;
    }
}

QStringList uniqueNames(const QStringList &asked)
{
    // Every asked name is reserved beforehand, so that a made-up name cannot take one asked for
    // later: in "a", "A", "a_2" the second name skips "A_2" and becomes "A_3".
    QSet<QString> askedKeys;
    for (const QString &name : asked)
        askedKeys.insert(name.toLower());
    QSet<QString> given;
    QStringList names;
    for (const QString &name : asked) {
        QString chosen = name;
        // When a candidate is reserved, chosen keeps its taken value, so the loop goes on to the
        // next suffix.
        for (int suffix = 2; given.contains(chosen.toLower()); ++suffix) {
            const QString candidate = name + QStringLiteral("_%1").arg(suffix);
            if (!askedKeys.contains(candidate.toLower()))
                chosen = candidate;
        }
        given.insert(chosen.toLower());
        names.append(chosen);
    }
    return names;
}

QString generateUUID()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

QStringList splitTextForSearch(const QString &text)
{
    // Letters, digits, marks and "_" make words; everything else separates.
    static const QRegularExpression separators(QStringLiteral("[^\\p{L}\\p{N}\\p{M}_]+"));
    const QStringList parts = text.simplified().toLower().split(separators, Qt::SkipEmptyParts);
    QStringList words;
    for (const QString &part : parts) {
        // A part made only of combining marks comes back empty and is left out.
        const QString word = normalizeTextForSearch(part);
        if (!word.isEmpty())
            words << word;
    }
    return words;
}

QString normalizeTextForSearch(const QString &text)
{
    // Decomposed, an accent is a combining mark apart from its letter: the
    // marks go, the letters and digits of every script stay. Composing again
    // gives back the letters that decompose into letters (Hangul syllables).
    static const QRegularExpression dropped(QStringLiteral("[^\\p{L}\\p{N}\\s\\-_]"),
                                            QRegularExpression::UseUnicodePropertiesOption);
    // Decomposing must come before the removal: a composed accented letter is one letter to the
    // expression and would be kept whole.
    return text.toLower()
        .normalized(QString::NormalizationForm_D)
        .remove(dropped)
        .simplified()
        .normalized(QString::NormalizationForm_C);
}

QString removeAccents(const QString &text)
{
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    QString result;
    result.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.category() != QChar::Mark_NonSpacing)
            result += c;
    }
    return result.normalized(QString::NormalizationForm_C);
}

QString capitalize(const QString &text)
{
    if (text.isEmpty())
        return text;
    return text.left(1).toUpper() + text.mid(1);
}

QString byteArrayToString(const QByteArray &bytes, int base)
{
    static const char digits[] = "0123456789abcdefghijklmnopqrstuv";
    int bitsPerDigit = 4;
    switch (base) {
    case 2:
        bitsPerDigit = 1;
        break;
    case 4:
        bitsPerDigit = 2;
        break;
    case 8:
        bitsPerDigit = 3;
        break;
    case 16:
        bitsPerDigit = 4;
        break;
    case 32:
        bitsPerDigit = 5;
        break;
    default:
        LOG_RECORD(LogRecord::Invariant) << "byteArrayToString: unsupported base " << base;
    }
    const quint32 mask = (1u << bitsPerDigit) - 1;
    QString text;
    quint32 buffer = 0;
    int bufferedBits = 0;
    for (const char byte : bytes) {
        // Fewer than bitsPerDigit bits wait here between bytes; older bits shifted out at the top
        // are already written.
        buffer = (buffer << 8) | quint8(byte);
        bufferedBits += 8;
        while (bufferedBits >= bitsPerDigit) {
            bufferedBits -= bitsPerDigit;
            text += QLatin1Char(digits[(buffer >> bufferedBits) & mask]);
        }
    }
    // The last bits are filled up with zeros on the right: in base 32 the byte 0xff gives 31
    // ("v"), then 111 becomes 11100, 28 ("s").
    if (bufferedBits > 0)
        text += QLatin1Char(digits[(buffer << (bitsPerDigit - bufferedBits)) & mask]);
    return text;
}

} // namespace StringUtils

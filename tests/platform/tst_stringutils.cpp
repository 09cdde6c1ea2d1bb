/*
 * Checks the text helpers of StringUtils: names that avoid taken ones, UUIDs, text reduced for
 * search, accents, capitals and bytes written as digits. Much of it is table-driven: Qt Test calls
 * the slot ending in _data first, then runs the slot of the same name once for each row, where
 * QFETCH reads the columns back by name. A column's type in addColumn must therefore match both
 * the values streamed into the row and the QFETCH. The remaining slots check properties that a
 * table cannot hold, such as results that differ from call to call. The tests share no state.
 */
#include "LogCapture.h"
#include "LogRecord.h"
#include "StringUtils.h"
#include "TestMain.h"

#include <QCryptographicHash>

class TestStringUtils : public QObject
{
    Q_OBJECT

private slots:
    void findNoExistantName_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("expected");
        QTest::newRow("free base is kept") << QStringList{"Home"} << "Copy of Home"
                                           << " (%1)"
                                           << ""
                                           << "Copy of Home";
        QTest::newRow("first number") << QStringList{"Page"} << "Page"
                                      << " (%1)"
                                      << ""
                                      << "Page (1)";
        QTest::newRow("next number after used ones") << QStringList{"Page", "Page (1)", "Page (2)"} << "Page"
                                                     << " (%1)"
                                                     << ""
                                                     << "Page (3)";
        // The lowest free number wins, not the one after the highest: 1 is free although 2 is
        // taken.
        QTest::newRow("a gap is filled") << QStringList{"Page", "Page (2)"} << "Page"
                                         << " (%1)"
                                         << ""
                                         << "Page (1)";
        QTest::newRow("pattern without space") << QStringList{"Title"} << "Title"
                                               << "(%1)"
                                               << ""
                                               << "Title(1)";
        QTest::newRow("language keys") << QStringList{"fr", "fr_1"} << "fr"
                                       << "_%1"
                                       << ""
                                       << "fr_2";
        // The taken names are compared with base and suffix together: photo.jpg is in the list
        // although photo is not, so a number is needed, and it goes before the suffix.
        QTest::newRow("suffix stays last") << QStringList{"photo.jpg"} << "photo"
                                           << "_%1"
                                           << ".jpg"
                                           << "photo_1.jpg";
        // The comparison is case sensitive here, whereas uniqueNames() treats Top and top as the
        // same name.
        QTest::newRow("case matters") << QStringList{"page"} << "Page"
                                      << " (%1)"
                                      << ""
                                      << "Page";
        // An empty base is an ordinary name: it is taken because the list holds an empty string,
        // so the result is the numbered pattern alone.
        QTest::newRow("empty base") << QStringList{""} << ""
                                    << "_%1"
                                    << ""
                                    << "_1";
    }

    void findNoExistantName()
    {
        QFETCH(QStringList, names);
        QFETCH(QString, base);
        QFETCH(QString, pattern);
        QFETCH(QString, suffix);
        QFETCH(QString, expected);
        QCOMPARE(StringUtils::findNoExistantName(names, base, pattern, suffix), expected);
    }

    void findNoExistantNameRepeatedGivesDistinctNames()
    {
        QStringList names;
        // Each result joins the list of taken names. The first call returns Site without a number,
        // so the fifty calls end at Site (49), not Site (50).
        for (int i = 0; i < 50; ++i) {
            const QString name =
                StringUtils::findNoExistantName(names, QStringLiteral("Site"), QStringLiteral(" (%1)"));
            QVERIFY(!names.contains(name));
            names << name;
        }
        QCOMPARE(names.last(), QStringLiteral("Site (49)"));
    }

    void findNoExistantNameWithoutPlaceholderStillEnds()
    {
        // A pattern without %1 gives the same candidate at every attempt, so a plain search for a
        // free name would never end. Here a and a- are both taken, and the number is put after the
        // pattern to give a-1. The capture must exist before the call to see the record it logs.
        LogCapture capture;
        const QString name =
            StringUtils::findNoExistantName({"a", "a-"}, QStringLiteral("a"), QStringLiteral("-"));
        QCOMPARE(name, QStringLiteral("a-1"));
        QCOMPARE(capture.count(LogRecord::Invariant, QStringLiteral("without %1")), 1);
    }

    void generateUUIDIsFreshAndPlain()
    {
        const QString first = StringUtils::generateUUID();
        // Groups of 8, 4, 4, 4 and 12 lower-case hexadecimal digits, without the braces that
        // QUuid::toString() adds by default.
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}$"))
                    .match(first)
                    .hasMatch());
        QVERIFY(first != StringUtils::generateUUID());
    }

    void splitTextForSearch_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("words");
        QTest::newRow("plain words, lower case") << "Hello World" << QStringList{"hello", "world"};
        // A run of separators such as the one between enfin and oui counts as a single break, so
        // no empty words appear in the list.
        QTest::newRow("punctuation and hyphens split")
            << "Bien-être, enfin!  (oui)" << QStringList{"bien", "etre", "enfin", "oui"};
        QTest::newRow("accents dropped") << "Équipe Ça" << QStringList{"equipe", "ca"};
        // Here each é is an e followed by the combining acute accent U+0301. The mark is not a
        // letter, so splitting at every non-letter before dropping the marks would cut the word in
        // pieces.
        QTest::newRow("decomposed accents stay in the word")
            << QString::fromUtf8("e\xcc\x81te\xcc\x81") << QStringList{"ete"};
        QTest::newRow("underscore and digits kept") << "snake_case 42" << QStringList{"snake_case", "42"};
        QTest::newRow("accents dropped, apostrophe and hyphen split")
            << "Déjà-vu, l'été!" << QStringList{"deja", "vu", "l", "ete"};
        QTest::newRow("Cyrillic words kept") << "Привет, мир hello" << QStringList{"привет", "мир", "hello"};
        QTest::newRow("Greek words kept without their accents")
            << "Καλημέρα κόσμε" << QStringList{"καλημερα", "κοσμε"};
        QTest::newRow("Chinese words kept") << "你好，世界" << QStringList{"你好", "世界"};
        // ß, Ø and Ł have no canonical decomposition, so dropping combining marks leaves them as
        // they are, apart from lower case. The ó and ź of the same word do decompose, hence łodz.
        QTest::newRow("letters that do not decompose are kept")
            << "Straße Ørsted Łódź" << QStringList{"straße", "ørsted", "łodz"};
        // Canonical decomposition breaks a Hangul syllable into its separate jamo. A result left
        // in that form would not compare equal to the composed text, so it has to come back
        // composed.
        QTest::newRow("Hangul syllables stay whole") << "한국어" << QStringList{"한국어"};
        // White space alone gives an empty list, not a list holding one empty string.
        QTest::newRow("nothing") << "  \n\t " << QStringList();
    }

    void splitTextForSearch()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, words);
        QCOMPARE(StringUtils::splitTextForSearch(text), words);
    }

    void normalizeTextForSearch_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("punctuation and accents dropped, white space collapsed")
            << "  Nos  Équipes, vraiment!  "
            << "nos equipes vraiment";
        // The dash stands between two spaces. Once it is gone a single space must remain, so white
        // space cannot be collapsed before punctuation is dealt with.
        QTest::newRow("letters of every script kept") << "Доброе  утро — 你好!"
                                                      << "доброе утро 你好";
        // й decomposes into и and a combining breve, so it loses the breve just as é loses its
        // accent.
        QTest::newRow("a breve goes as an accent does") << "Мой"
                                                        << "мои";
        QTest::newRow("a no-break space separates") << "a\u00a0b"
                                                    << "a b";
    }

    void normalizeTextForSearch()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(StringUtils::normalizeTextForSearch(text), expected);
    }

    void uniqueNames_data()
    {
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<QStringList>("given");
        QTest::newRow("distinct names kept") << QStringList{"a", "b"} << QStringList{"a", "b"};
        QTest::newRow("repeats numbered from 2") << QStringList{"contact", "contact", "contact"}
                                                 << QStringList{"contact", "contact_2", "contact_3"};
        // The second a would become a_2, but the third entry asks for that name, so it moves on to
        // a_3. All the requested names must be known before the first number is given.
        QTest::newRow("a number some name asks for is skipped")
            << QStringList{"a", "a", "a_2"} << QStringList{"a", "a_3", "a_2"};
        // The repeat is found without regard to case, yet each name keeps its own spelling: the
        // result is top_2, not Top_2.
        QTest::newRow("case does not tell names apart")
            << QStringList{"Top", "top"} << QStringList{"Top", "top_2"};
    }

    void uniqueNames()
    {
        QFETCH(QStringList, asked);
        QFETCH(QStringList, given);
        QCOMPARE(StringUtils::uniqueNames(asked), given);
    }

    void removeAccents_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("precomposed") << "Nos Équipes à Noël"
                                     << "Nos Equipes a Noel";
        // Only accents go: unlike the search helpers, this one keeps capitals and leaves ß and the
        // underscore alone.
        QTest::newRow("other characters kept") << "Привет ß_1"
                                               << "Привет ß_1";
    }

    void removeAccents()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(StringUtils::removeAccents(text), expected);
    }

    void capitalize_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("first letter") << "admin"
                                      << "Admin";
        // Only the first letter changes; lowering the rest would turn the name into Mcdonald.
        QTest::newRow("rest untouched") << "mcDonald"
                                        << "McDonald";
        QTest::newRow("accented") << "élodie"
                                  << "Élodie";
        QTest::newRow("empty") << ""
                               << "";
    }

    void capitalize()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(StringUtils::capitalize(text), expected);
    }

    void byteArrayToString_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("base");
        QTest::addColumn<QString>("expected");
        // The leading zero byte must keep both its digits, which a conversion through a number
        // would lose.
        QTest::newRow("base 16 is hexadecimal") << QByteArray::fromHex("00ff10ab") << 16 << "00ff10ab";
        // Five bytes are 40 bits, or eight groups of five. Each group is 31, the last digit of the
        // set 0-9 and a-v, so it is written v.
        QTest::newRow("base 32, whole groups") << QByteArray::fromHex("ffffffffff") << 32 << "vvvvvvvv";
        // The eight bits 00000001 split into 00000 and 001. The short last group is filled with
        // zeros on the right, 00100, which gives 4; filling on the left would give 1.
        QTest::newRow("base 32, padded last digit") << QByteArray::fromHex("01") << 32 << "04";
        QTest::newRow("base 2") << QByteArray::fromHex("a5") << 2 << "10100101";
        QTest::newRow("empty") << QByteArray() << 16 << "";
    }

    void byteArrayToString()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, base);
        QFETCH(QString, expected);
        QCOMPARE(StringUtils::byteArrayToString(bytes, base), expected);
    }

    void byteArrayToStringLengthOfDigests()
    {
        const QByteArray md5 = QCryptographicHash::hash("x", QCryptographicHash::Md5);
        const QByteArray sha1 = QCryptographicHash::hash("x", QCryptographicHash::Sha1);
        // In base 16 the result must agree with Qt's own hexadecimal form.
        QCOMPARE(StringUtils::byteArrayToString(md5, 16), QString::fromLatin1(md5.toHex()));
        // A SHA-1 digest has 20 bytes: 160 bits at five bits a digit make 32 digits with no
        // padding.
        QCOMPARE(StringUtils::byteArrayToString(sha1, 32).size(), 32);
        // The length check alone would accept a constant string, so two different digests must
        // also give different text.
        QVERIFY(StringUtils::byteArrayToString(sha1, 32) !=
                StringUtils::byteArrayToString(QCryptographicHash::hash("y", QCryptographicHash::Sha1), 32));
    }
};

// The Q_OBJECT class is defined in this source file, so its moc output is included below, after
// the definition.
PLATFORM_TEST_MAIN(TestStringUtils)

#include "tst_stringutils.moc"

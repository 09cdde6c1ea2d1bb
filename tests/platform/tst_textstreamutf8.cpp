/*
 * Checks that TextStreamUTF8 reads and writes UTF-8 whatever the locale codec is, over a device
 * and over a string, and that jump() writes a newline.
 */
#include "TestMain.h"
#include "TextStreamUTF8.h"

#include <QBuffer>
#include <QTextCodec>

class TestTextStreamUTF8 : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test. Latin-1 writes é as one byte and has no euro sign, so a stream that
    // fell back on the locale would fail.
    void init() { QTextCodec::setCodecForLocale(QTextCodec::codecForName("ISO-8859-1")); }
    void cleanup() { QTextCodec::setCodecForLocale(nullptr); }

    void writesUtf8WhateverTheLocale()
    {
        QBuffer buffer;
        QVERIFY(buffer.open(QIODevice::WriteOnly));
        {
            // The inner scope destroys the stream, which flushes its text before the buffer is
            // compared.
            TextStreamUTF8 stream(&buffer);
            stream << QStringLiteral("Équipe €");
            stream.jump();
            stream << 42;
        }
        QCOMPARE(buffer.data(), QByteArray("\xc3\x89quipe \xe2\x82\xac\n42"));
    }

    void readsUtf8WhateverTheLocale()
    {
        QByteArray bytes("caf\xc3\xa9 \xe2\x82\xac");
        QBuffer buffer(&bytes);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        TextStreamUTF8 stream(&buffer);
        QCOMPARE(stream.readAll(), QStringLiteral("café €"));
    }

    void writesIntoAString()
    {
        QString text(QStringLiteral("<p>"));
        TextStreamUTF8 stream(&text, QIODevice::ReadWrite | QIODevice::Append);
        stream << QStringLiteral("é");
        stream.jump();
        // The stream is still alive here, so its text must be flushed explicitly.
        stream.flush();
        QCOMPARE(text, QStringLiteral("<p>é\n"));
    }
};

PLATFORM_TEST_MAIN(TestTextStreamUTF8)

#include "tst_textstreamutf8.moc"

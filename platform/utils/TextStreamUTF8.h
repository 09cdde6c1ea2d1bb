#pragma once

#include <QTextStream>

// A text stream that always reads and writes UTF-8, whatever the locale, on a
// string or on an open device (a file).
class TextStreamUTF8 : public QTextStream
{
public:
    explicit TextStreamUTF8(QString *string, QIODevice::OpenMode mode = QIODevice::ReadWrite);
    explicit TextStreamUTF8(QIODevice *device);

    // Writes a line break.
    void jump();
};

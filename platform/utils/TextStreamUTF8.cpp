/*
 * Both constructors set the codec before the caller can read or write through the stream.
 */
#include "TextStreamUTF8.h"

TextStreamUTF8::TextStreamUTF8(QString *string, QIODevice::OpenMode mode) : QTextStream(string, mode)
{
    setCodec("UTF-8");
}

TextStreamUTF8::TextStreamUTF8(QIODevice *device) : QTextStream(device)
{
    setCodec("UTF-8");
}

void TextStreamUTF8::jump()
{
    *this << '\n';
}

#pragma once

#include <QSize>
#include <QString>

class FontAwesomeIconEntry;

// The picture of an icon in one style: its view box and its path data. The
// style is matched in lower case; a style the icon lacks gives its first
// style, and an empty entry an empty picture (invalid size, empty path).
class FontAwesomeIconSvg
{
public:
    FontAwesomeIconSvg(const FontAwesomeIconEntry &entry, const QString &style);

    // The style drawn; empty for an empty entry.
    QString style() const { return mStyle; }
    QSize size() const { return mSize; }
    QString path() const { return mPath; }

private:
    QString mStyle;
    QSize mSize;
    QString mPath;
};

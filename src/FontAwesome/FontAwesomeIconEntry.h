#pragma once

#include <QHash>
#include <QJsonObject>
#include <QSize>
#include <QString>
#include <QStringList>

// One icon of the icon catalogue: its name, the styles it is drawn in (the
// first is its main style), the words it is found by, and for each style the
// view box and the path data of its picture. A default entry is empty.
class FontAwesomeIconEntry
{
public:
    FontAwesomeIconEntry() = default;
    // An entry of the catalogue file (see tools/faicons).
    explicit FontAwesomeIconEntry(const QJsonObject &json);

    bool isEmpty() const { return mName.isEmpty(); }
    QString name() const { return mName; }
    QString label() const { return mLabel; }
    QStringList styles() const { return mStyles; }
    QStringList searchTerms() const { return mTerms; }
    bool hasStyle(const QString &style) const { return mSvgs.contains(style); }
    // The view box of the style's picture; invalid for a style the icon lacks.
    QSize svgSize(const QString &style) const;
    // The path data of the style's picture; empty for a style the icon lacks.
    QString svgPath(const QString &style) const;

private:
    struct Svg
    {
        QSize size;
        QString path;
    };

    QString mName;
    QString mLabel;
    QStringList mStyles;
    QStringList mTerms;
    QHash<QString, Svg> mSvgs;
};

#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

class FontAwesomeIconSvg;

// One icon of the icon catalogue: its name, the styles it is drawn in (the
// first is its main style), the words it is found by, and its whole record
// of the catalogue file (see tools/faicons), from which the picture of a
// style is read when asked for. A default entry is empty. A value, copied
// freely.
class FontAwesomeIconEntry
{
public:
    FontAwesomeIconEntry() = default;
    // An entry of the catalogue file.
    explicit FontAwesomeIconEntry(const QJsonObject &json);

    bool isEmpty() const { return mName.isEmpty(); }
    QString name() const { return mName; }
    QStringList styles() const { return mStyles; }
    QStringList searchTerms() const { return mTerms; }
    QJsonObject json() const { return mJson; }
    // The label shown to the user ("Address Book").
    QString label() const;
    // The picture in the style (matched regardless of case), else in the
    // icon's first style; an empty picture for an icon without styles.
    FontAwesomeIconSvg svgForStyle(const QString &style) const;

private:
    QString mName;
    QStringList mStyles;
    QStringList mTerms;
    QJsonObject mJson;
};

#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

// One category of the icon set: its key ("animals"), its label in the
// interface's language, the names of its icons in the file's order, and its
// record of the categories file. A value, copied freely.
class FontAwesomeCategory
{
public:
    FontAwesomeCategory() = default;
    FontAwesomeCategory(const QString &key, const QString &label, const QStringList &icons,
                        const QJsonObject &json)
        : mKey(key), mLabel(label), mIcons(icons), mJson(json)
    {}

    QString key() const { return mKey; }
    QString label() const { return mLabel; }
    QStringList icons() const { return mIcons; }
    QJsonObject json() const { return mJson; }

private:
    QString mKey;
    QString mLabel;
    QStringList mIcons;
    QJsonObject mJson;
};

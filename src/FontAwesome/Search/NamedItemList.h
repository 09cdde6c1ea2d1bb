#pragma once

#include <QString>
#include <QStringList>

// One item an icon search looks through: an icon name and the words it is
// found by (its categories' labels and keys, then its own search terms).
class NamedItemList
{
public:
    NamedItemList() = default;
    NamedItemList(const QString &name, const QStringList &words) : mName(name), mWords(words) {}

    QString name() const { return mName; }
    QStringList words() const { return mWords; }

private:
    QString mName;
    QStringList mWords;
};

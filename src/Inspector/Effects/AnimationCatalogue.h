#pragma once

#include <QMultiMap>
#include <QStringList>

// The entrance animations the effect tab offers, by group: those of the
// program's list that the site's animation style sheet defines, without
// the exit animations.
class AnimationCatalogue
{
public:
    // The list ":/animations/list_animations.xml" filtered by the style sheet
    // of the data folder.
    void load();
    // The same with another style sheet text (empty: nothing is offered).
    void load(const QString &styleSheet);

    // The group labels holding at least one animation, in list order.
    const QStringList &groups() const { return mGroups; }
    // The animations of a group, the last of the list first.
    QStringList keys(const QString &group) const { return mKeysByGroup.values(group); }
    // The group offering the animation; empty when none does.
    QString groupOf(const QString &key) const;

    // The style sheet whose animations are offered.
    static QString styleSheetPath();

private:
    QStringList mGroups;
    QMultiMap<QString, QString> mKeysByGroup;
};

#pragma once

#include "Serializable.h"

#include <QList>
#include <QMetaType>
#include <QString>

// Names a screen: the page width for which components keep their own geometry
// and pages their own height. A value, compared and ordered by width, used as
// the key of every per-screen map. The key is a decimal width of the default
// table or a legacy format name ("lg", "md", "sm", "xs"); empty names no screen.
class ScreenResponsive : public Serializable
{
    S_OBJECT(ScreenResponsive)
public:
    ScreenResponsive() = default;
    explicit ScreenResponsive(const QString &key);
    ScreenResponsive(const ScreenResponsive &other) = default;
    ScreenResponsive &operator=(const ScreenResponsive &other) = default;
    ~ScreenResponsive() override;

    QString key() const { return mKey; }
    void setKey(const QString &key) { mKey = key; }
    bool isValid() const { return !mKey.isEmpty(); }
    // The width of the key; 0 for a key outside the table.
    int width() const;
    QString displayName() const;
    // "<display name> - <width>px".
    QString label() const;
    // Whether the key is exactly that of one of the default screens: the
    // only keys the screens sheets write.
    bool isDefaultScreen() const;
    // Whether the screen is one of the default screens of phones, narrower
    // than the tablet's.
    bool isPhone() const;
    // The prefix followed by the key, as a plain CSS class name whatever
    // the key holds: the class of the screen's elements on a page.
    QString className(const QString &prefix) const;

    // Width of other divided by this width; 1.0 when either screen names no
    // screen or has no width.
    double ratioTo(const ScreenResponsive &other) const;

    // The eleven default screens, narrowest first.
    static QList<ScreenResponsive> defaultScreens();
    // The screen of the list closest in width to the target; the earlier wins a tie.
    static ScreenResponsive nearestScreen(const ScreenResponsive &target,
                                          const QList<ScreenResponsive> &screens);
    // Sort predicate putting the widest screen first.
    static bool widerFirst(const ScreenResponsive &a, const ScreenResponsive &b);

    bool operator==(const ScreenResponsive &other) const { return mKey == other.mKey; }
    bool operator!=(const ScreenResponsive &other) const { return mKey != other.mKey; }
    bool operator<(const ScreenResponsive &other) const { return width() < other.width(); }
    bool operator>(const ScreenResponsive &other) const { return width() > other.width(); }

    void sync() override;

private:
    QString mKey;
};

Q_DECLARE_METATYPE(ScreenResponsive)

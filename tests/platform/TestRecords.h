/*
 * Provides serializable records for the tests, together covering scalars, Qt value types, lists,
 * maps, nested records and polymorphic lists. Each sync() that is written out runs its base
 * class's sync() first, then passes its own members to the shared SContext under text keys, so
 * base members come before derived ones. registerTestRecords() ties classes to ids and has to run
 * before shapes can go into a SmartList. RecordingExplorer logs the class name of every object
 * handed to it, which lets a test check what was visited and in which order.
 */
#pragma once

#include "SContext.h"
#include "SExplorer.h"
#include "Serializable.h"
#include "SmartList.h"

#include <QtMath>

// Small persistent classes that exercise every member kind of the serialization layer.

class ScalarRecord : public Serializable
{
    S_OBJECT(ScalarRecord)
public:
    // The defaults 7, 0.5 and "default" differ from the zero or empty value of their types, so a
    // member left untouched can be told from one that was cleared.
    int i = 7;
    qint64 big = 0;
    bool flag = false;
    double d = 0.5;
    QString s = QStringLiteral("default");
    QByteArray bytes;
    QColor color;
    QDateTime when;
    QPointF point;
    QRect rect;
    // QSize(-1, -1) is Qt's invalid size, distinct from an empty size of 0 by 0.
    QSize size = QSize(-1, -1);
    QList<int> ints;
    QList<QString> strings;

    void sync() override
    {
        Serializable::sync();
        SContext &c = context();
        c.sync(QStringLiteral("i"), i);
        c.sync(QStringLiteral("big"), big);
        c.sync(QStringLiteral("flag"), flag);
        c.sync(QStringLiteral("d"), d);
        c.sync(QStringLiteral("s"), s);
        c.sync(QStringLiteral("bytes"), bytes);
        c.sync(QStringLiteral("color"), color);
        c.sync(QStringLiteral("when"), when);
        c.sync(QStringLiteral("point"), point);
        c.sync(QStringLiteral("rect"), rect);
        c.sync(QStringLiteral("size"), size);
        c.sync(QStringLiteral("ints"), ints);
        c.sync(QStringLiteral("strings"), strings);
    }

    // Compares member by member, so a member added to the class and to sync() has to be added here
    // too, or a loss of it goes unnoticed.
    bool sameAs(const ScalarRecord &o) const
    {
        // NaN is unequal even to itself, so two NaN values are matched explicitly; NaN against 0.5
        // still counts as different.
        const bool sameDouble = (qIsNaN(d) && qIsNaN(o.d)) || d == o.d;
        return i == o.i && big == o.big && flag == o.flag && sameDouble && s == o.s && bytes == o.bytes &&
               color == o.color && when == o.when && point == o.point && rect == o.rect && size == o.size &&
               ints == o.ints && strings == o.strings;
    }
};

// A record without uid, stored in lists and as map values.
class Point : public Serializable
{
    S_OBJECT(Point)
public:
    Point() = default;
    Point(int x, int y) : x(x), y(y) {}
    int x = 0;
    int y = 0;
    // Orders by x, then by y: (1, 5) comes before (1, 6) and before (2, 0). QMap needs this for
    // its Point keys, and two points of which neither is less are one key, which agrees with
    // operator==.
    bool operator<(const Point &o) const { return x < o.x || (x == o.x && y < o.y); }
    bool operator==(const Point &o) const { return x == o.x && y == o.y; }
    void sync() override
    {
        Serializable::sync();
        context().sync(QStringLiteral("x"), x);
        context().sync(QStringLiteral("y"), y);
    }
};

// Polymorphic placed objects with uids.
class Shape : public Serializable
{
    S_OBJECT(Shape)
public:
    Shape() : Serializable(true) {}
    QString label;
    void sync() override
    {
        Serializable::sync();
        context().sync(QStringLiteral("label"), label);
    }
};

class Circle : public Shape
{
    S_OBJECT(Circle)
public:
    int radius = 1;
    Point centre;
    void sync() override
    {
        Shape::sync();
        context().sync(QStringLiteral("radius"), radius);
        context().sync(QStringLiteral("centre"), centre);
    }
};

class Group : public Shape
{
    S_OBJECT(Group)
public:
    // A Group is itself a Shape, so children may hold circles and further groups, to any depth.
    SmartList<Shape> children;
    void sync() override
    {
        Shape::sync();
        context().sync(QStringLiteral("children"), children);
    }
};

// Never registered: cannot be written into a SmartList.
class Unregistered : public Shape
{
    S_OBJECT(Unregistered)
};

// Registered under another id than its class name.
class SwitchLang : public Shape
{
    S_OBJECT(SwitchLang)
};

class Holder : public Serializable
{
    S_OBJECT(Holder)
public:
    QMap<QString, int> counts;
    QMap<Point, Point> moves;
    QMap<QString, bool> flags;
    QList<Point> points;
    SmartList<Shape> shapes;
    void sync() override
    {
        Serializable::sync();
        SContext &c = context();
        c.sync(QStringLiteral("counts"), counts);
        c.sync(QStringLiteral("moves"), moves);
        c.sync(QStringLiteral("flags"), flags);
        c.sync(QStringLiteral("points"), points);
        c.sync(QStringLiteral("shapes"), shapes);
    }
};

// A folder of folders: lists nest as deep as the data.
class Folder : public Serializable
{
    S_OBJECT(Folder)
public:
    // QList keeps its elements on the heap, so a Folder can contain a list of its own type. An
    // empty list ends the nesting.
    QList<Folder> folders;
    void sync() override
    {
        Serializable::sync();
        context().sync(QStringLiteral("folders"), folders);
    }
};

// Inline, because the header may be included by several source files. Point and Unregistered are
// left out.
inline void registerTestRecords()
{
    Serializable::initClassIdOf<ScalarRecord>(QStringLiteral("ScalarRecord"));
    Serializable::initClassIdOf<Shape>(QStringLiteral("Shape"));
    Serializable::initClassIdOf<Circle>(QStringLiteral("Circle"));
    Serializable::initClassIdOf<Group>(QStringLiteral("Group"));
    Serializable::initClassIdOf<SwitchLang>(QStringLiteral("SwitchLng"));
    Serializable::initClassIdOf<Holder>(QStringLiteral("Holder"));
    Serializable::initClassIdOf<Folder>(QStringLiteral("Folder"));
}

// Records every object met, in order.
class RecordingExplorer : public SExplorer
{
public:
    explicit RecordingExplorer(Visit visit = Visit::ChangesObjects) : SExplorer(visit) {}
    QStringList met;
    // An object met twice is listed twice. The pointer is used unchecked and must not be null.
    void handle(Serializable *object) override { met.append(object->className()); }
};

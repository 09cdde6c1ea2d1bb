#pragma once

#include "LogRecord.h"
#include "NumberRange.h"
#include "SXmlElement.h"
#include "SXmlSink.h"
#include "SXmlSubtree.h"
#include "Serializable.h"
#include "SmartList.h"
#include "TypeUtils.h"

#include <QByteArray>
#include <QColor>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QString>

#include <type_traits>

// The context through which an object's sync() lists its members. One body
// of sync() serves the three modes: writing XML, reading XML, visiting.
// See Serializable.h for the XML shapes.
class NumberText;

class SContext
{
public:
    enum Mode { WriteMode = 1, ReadMode = 2, VisitMode = 3 };
    // What a visit may do to the objects it meets.
    enum class Visit { ChangesObjects, ReadsOnly };

    // A writing context sending elements to the sink.
    explicit SContext(SXmlSink *sink);
    // A reading context whose current element is the given one; the source
    // (the file read, when there is one) names it in the read's warnings.
    explicit SContext(SXmlElement *current, const QString &source = QString());
    virtual ~SContext();
    SContext(const SContext &) = delete;
    SContext &operator=(const SContext &) = delete;

    int mode() const { return mMode; }
    bool isWriting() const { return mMode == WriteMode; }
    bool isReading() const { return mMode == ReadMode; }
    bool isVisiting() const { return mMode == VisitMode; }
    SXmlSink *xmlSink() const { return mSink; }
    SXmlElement *currentElement() const { return mCurrent; }

    // Scalar members. Reading a member absent from the element leaves the value as it is.
    // A number beyond its type (an int above 2^31) is read as the nearest it
    // can hold; a member holding a number that is none or infinite ("nan",
    // "inf") keeps its value as a whole. Both count as fitted numbers.
    void sync(const QString &key, int &value);
    void sync(const QString &key, qint64 &value);
    void sync(const QString &key, bool &value);
    void sync(const QString &key, double &value);
    void sync(const QString &key, QString &value);
    void sync(const QString &key, QByteArray &value);
    void sync(const QString &key, QColor &value);
    void sync(const QString &key, QDateTime &value);
    void sync(const QString &key, QPointF &value);
    void sync(const QString &key, QRect &value);
    void sync(const QString &key, QSize &value);
    void sync(const QString &key, QList<int> &value);
    void sync(const QString &key, QList<QString> &value);

    // Bounded numbers: reading also fits a number present in the element
    // into the range of what the program may store there (fitNumber).
    void sync(const QString &key, int &value, const NumberRange &range);
    void sync(const QString &key, double &value, const NumberRange &range);
    void sync(const QString &key, QList<int> &value, const NumberRange &range);
    // In read mode, brings a number just read into the range, counting it
    // as fitted when it changes; does nothing in the other modes.
    void fitNumber(int &value, const NumberRange &range);
    void fitNumber(double &value, const NumberRange &range);
    // How many numbers reading changed so far (fitted to their type or range).
    int fittedNumbers() const { return mFittedNumbers; }
    // Once the document is read: one warning (SReadWarnings) naming the
    // source when reading changed numbers.
    void reportFittedNumbers() const;

    // The longest name (MAX_NAME_LENGTH characters) a name read from a file
    // keeps: more than anyone types, far less than what freezes a list
    // that shows the name.
    static const int MAX_NAME_LENGTH = 1000;
    // A one-line name (the label of a page, a folder, a style...): synced as
    // a string; reading cuts a longer one as limitName does.
    void syncName(const QString &key, QString &value);
    // Cuts a name read from a file to MAX_NAME_LENGTH characters, with a
    // warning (SReadWarnings) naming the source; false when it was short enough.
    bool limitName(QString &name) const;

    // A nested object; with an empty key its members go into the current element.
    void sync(const QString &key, Serializable &object);

    template<class K, class V> void sync(const QString &key, QMap<K, V> &map);
    template<class T> void sync(const QString &key, QList<T> &list);
    template<class T> void sync(const QString &key, SmartList<T> &list);

    // In read mode, whether the current element has the member; false otherwise.
    bool hasMember(const QString &key) const;
    // Reads a nested object from its text form, or from the current element
    // when the text is empty. Visits it in visit mode.
    void memberFromToString(Serializable &object, const QString &text);

    // Visits an entry of a map, whatever shape holds it: a copy of the key
    // (a walk leaves keys as they are, and so their order), then the value.
    // The value is changed only by a visit that changes objects, and then
    // only once its container went through detachForVisit.
    template<class K, class V> void visitEntry(const K &key, const V &value);
    // Before a visit goes through an implicitly shared container: a visit
    // that changes objects needs the container to itself, detached from its
    // copies; one that only reads leaves the container as it is, so that it
    // writes nothing into the objects, and may run beside other readers.
    template<class C> void detachForVisit(C &container);

    static Serializable *newInstance(const QString &classId) { return Serializable::newInstance(classId); }

protected:
    // A visiting context (explorers).
    explicit SContext(Visit visit);
    // Called for every object met while visiting, before its members.
    virtual void visitObject(Serializable *object);
    // Called while visiting for every piece of XML kept as it was read: the
    // kept elements of lists and the subtree members.
    virtual void visitKeptXml(const SXmlSubtree &kept);

private:
    friend class Serializable;
    friend class SXmlSubtree;

    void writeScalar(const QString &key, const QString &text);
    void writeNumbers(const QString &key, const NumberText &numbers);
    // The element of a member of the current element, or null.
    SXmlElement *memberElement(const QString &key) const;
    // The text of a scalar member, or false when the member is absent.
    bool readScalar(const QString &key, QString *text) const;
    // The raw text of a scalar member, without copying it (numbers).
    bool readScalarRef(const QString &key, QStringRef *text) const;
    // The numbers of a "a;b;c" member (count -1: any count); false when
    // absent, unreadable, or holding a number that is none or infinite (then
    // counted as fitted: the member keeps its value).
    bool readNumbers(const QString &key, int count, QList<double> *numbers);
    // The whole number nearest to a finite number within lowest..highest,
    // truncated towards zero; counted as fitted when it had to be bounded.
    qint64 wholeNumber(double number, qint64 lowest, qint64 highest);
    int intNumber(double number);
    void startContainer(const QString &key, const QString &typeName);
    void endContainer();
    // Writes a kept element of a list back as it was read.
    void writeKept(const SXmlSubtree &kept);
    // Writes, reads or visits the object's members in the given element.
    void syncObjectIn(Serializable &object);
    template<class T> void syncValue(const QString &key, T &value);
    template<class T> void syncListItem(T &item);

    struct CurrentScope
    {
        CurrentScope(SContext *c, SXmlElement *e) : context(c), saved(c->mCurrent) { c->mCurrent = e; }
        ~CurrentScope() { context->mCurrent = saved; }
        SContext *context;
        SXmlElement *saved;
    };

    int mMode;
    Visit mVisit = Visit::ReadsOnly;
    SXmlSink *mSink = nullptr;
    SXmlElement *mCurrent = nullptr;
    QString mSource;
    int mFittedNumbers = 0;
    // Whether attributes may still be added to the element being written.
    bool mAttributesOpen = false;
};

template<class T> void SContext::syncValue(const QString &key, T &value)
{
    sync(key, value);
}

template<class K, class V> void SContext::visitEntry(const K &key, const V &value)
{
    K k = key;
    syncValue(QString(), k);
    syncValue(QString(), const_cast<V &>(value));
}

template<class C> void SContext::detachForVisit(C &container)
{
    if (mVisit == Visit::ChangesObjects)
        container.detach();
}

template<class K, class V> void SContext::sync(const QString &key, QMap<K, V> &map)
{
    const QString keyTag = QStringLiteral("KEY");
    const QString valueTag = QStringLiteral("VAL");
    if (mMode == WriteMode) {
        startContainer(key, QStringLiteral("Map[") + TypeUtils::name<K>() + QStringLiteral("]=") +
                                TypeUtils::name<V>());
        // Writing changes nothing: the map stays shared with its copies.
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            mSink->startElement(QStringLiteral("ITEM"));
            mAttributesOpen = true;
            K k = it.key();
            syncValue(keyTag, k);
            syncValue(valueTag, const_cast<V &>(it.value()));
            mSink->endElement();
            mAttributesOpen = false;
        }
        endContainer();
    } else if (mMode == ReadMode) {
        map.clear();
        SXmlElement *container = memberElement(key);
        if (!container)
            return;
        for (SXmlElement *item : container->children()) {
            CurrentScope scope(this, item);
            K k{};
            V v{};
            syncValue(keyTag, k);
            syncValue(valueTag, v);
            map.insert(k, v);
        }
    } else {
        detachForVisit(map);
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            visitEntry(it.key(), it.value());
    }
}

template<class T> void SContext::sync(const QString &key, QList<T> &list)
{
    static_assert(std::is_base_of<Serializable, T>::value, "List members hold persistent objects");
    if (mMode == WriteMode) {
        startContainer(key, QStringLiteral("List[") + TypeUtils::name<T>() + QLatin1Char(']'));
        // Writing changes nothing: the list stays shared with its copies.
        for (const T &item : qAsConst(list))
            sync(QStringLiteral("ITEM"), const_cast<T &>(item));
        endContainer();
    } else if (mMode == ReadMode) {
        list.clear();
        SXmlElement *container = memberElement(key);
        if (!container)
            return;
        for (SXmlElement *element : container->children()) {
            CurrentScope scope(this, element);
            T item;
            memberFromToString(item, element->attribute(QStringLiteral("val")));
            list.append(item);
        }
    } else {
        detachForVisit(list);
        for (const T &item : qAsConst(list))
            memberFromToString(const_cast<T &>(item), QString());
    }
}

template<class T> void SContext::sync(const QString &key, SmartList<T> &list)
{
    const QVector<SmartListBase::KeptElement> &kept = list.keptElements();
    if (mMode == WriteMode) {
        startContainer(key, QStringLiteral("SmartList[") + TypeUtils::name<T *>() + QLatin1Char(']'));
        int nextKept = 0;
        int position = 0;
        for (T *item : list) {
            for (; nextKept < kept.size() && kept.at(nextKept).position <= position; ++nextKept)
                writeKept(kept.at(nextKept).content);
            ++position;
            if (!item->isPolyUse()) {
                LOG_RECORD(LogRecord::Invariant) << " " << item->className() << " is not POLY_USE";
                continue;
            }
            mSink->startElement(QStringLiteral("ITEM"));
            mSink->attribute(QStringLiteral("class"), item->classNameForInstMap());
            mAttributesOpen = true;
            syncObjectIn(*item);
            mSink->endElement();
            mAttributesOpen = false;
        }
        for (; nextKept < kept.size(); ++nextKept)
            writeKept(kept.at(nextKept).content);
        endContainer();
    } else if (mMode == ReadMode) {
        list.clear();
        SXmlElement *container = memberElement(key);
        if (!container)
            return;
        for (SXmlElement *element : container->children()) {
            const QString classId = element->attribute(QStringLiteral("class"));
            Serializable *created = Serializable::newInstance(classId);
            T *item = dynamic_cast<T *>(created);
            if (!item) {
                delete created;
                LOG_RECORD(LogRecord::Invariant) << " " << classId << " is not POLY_USE";
                static_cast<SmartListBase &>(list).keepElement(list.size(), *element);
                continue;
            }
            CurrentScope scope(this, element);
            syncObjectIn(*item);
            list.append(item);
        }
    } else {
        for (T *item : list)
            sync(QString(), *item);
        for (const SmartListBase::KeptElement &element : kept)
            visitKeptXml(element.content);
    }
}

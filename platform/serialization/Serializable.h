#pragma once

#include <QString>

#include <functional>

class SContext;
class SExplorer;
class SmartListBase;
class SXmlSink;
struct SXmlElement;

// Base of every persistent object.
//
// XML shapes (this library's own; containers follow the project's fixed shapes):
// - A document or text form has one root element named by the object's class id
//   (or by the root name given to write()/toString()); files start with an XML
//   declaration, UTF-8.
// - Every member is one element named by its key. An object with a uid carries
//   it in the attribute "uid" of its element; uids are 32 lowercase hex digits.
// - Scalars are the element's text: int and qint64 in decimal; bool "1"/"0"
//   ("true"/"false" also read); double in the shortest text that reads back
//   exactly ("nan", "inf", "-inf"); QByteArray in base64; QColor "#aarrggbb"
//   (empty when invalid); QDateTime ISO 8601 with milliseconds (empty when
//   invalid); QPointF "x;y"; QRect "x;y;w;h"; QSize "w;h"; QList<int> "1;2;3";
//   QList<QString> one "ITEM" element per string. A string holding characters
//   that XML text cannot carry (control characters, carriage return) is written
//   in base64 with the attribute enc="base64".
// - Nested objects: an element named by the key holding the object's members;
//   an empty key puts the members into the current element.
// - Map: <key type="Map[K]=V"><ITEM><KEY>..</KEY><VAL>..</VAL></ITEM>...</key>
// - List: <key type="List[T]"><ITEM>members</ITEM>...</key>; an ITEM may carry
//   the object's text form in "val" instead of members.
// - SmartList: <key type="SmartList[T*]"><ITEM class="id">members</ITEM>...</key>
//   An ITEM whose class cannot be created (unknown id, no id, a class the
//   list cannot hold) is kept as it was read and written back at its place.
// Reading a member absent from the file leaves it as it is; a container
// absent from the file reads as empty; a name (SContext::syncName) longer
// than a name can be is cut, with a warning (SReadWarnings). A number is
// fitted to its type and, for a number a field edits, to the field's range;
// a member holding a number that is none or infinite keeps its value; a
// document in which reading changed numbers gives one warning
// (SReadWarnings). A document whose elements nest deeper than
// SXmlDocument::MAX_DEPTH is refused.
//
// Each class declares S_OBJECT(ClassName) and lists its members in sync(),
// base class first, through context(). sync() changes the object only when
// reading: writing and visiting leave it as it is (an explorer may change
// what it meets), so that walks that only read may run on other threads
// beside the one that owns the objects.
class Serializable
{
public:
    using Factory = std::function<Serializable *()>;

    explicit Serializable(bool withUid = false);
    // Copies the uid and the file path; the copy belongs to no list.
    Serializable(const Serializable &other);
    Serializable &operator=(const Serializable &other);
    virtual ~Serializable();

    // Writes the object to the path, or back to its own file when the path is empty.
    virtual bool save(const QString &path = QString(), QString *error = nullptr);
    virtual QString className() const { return staticClassName(); }
    // The id under which the class is registered (differs from the class name for aliases).
    virtual QString classNameForInstMap() const;
    // Whether the class can be created from its id (it is registered).
    virtual bool isPolyUse() const;
    virtual void sync() {}
    virtual QString classNameLowLevel() const;
    // Deep copy from an object of the same class, uid included.
    virtual void copy(const Serializable &other);

    static QString staticClassName() { return QStringLiteral("Serializable"); }

    // Unique ids.
    QString getUID() const { return mUid; }
    bool hasUID() const { return mUidEnabled; }
    void setEnabledUID(bool enabled);
    void forceUID(const QString &uid);
    void renewUID();
    // Fresh ids for this object and every nested object that has one.
    void renewRecursiveUID();
    static QString generateUniqueId();
    static bool isValidUid(const QString &uid);

    // Class registry.
    static void initClassId(const QString &id, const Factory &factory, const QString &className = QString());
    template<class T> static void initClassIdOf(const QString &id)
    {
        initClassId(
            id, [] { return new T(); }, T::staticClassName());
    }
    static Serializable *newInstance(const QString &id);
    static bool isRegisteredClass(const QString &id);

    // Files and text forms.
    bool read(const QString &path, QString *error = nullptr);
    // Reads the file as read() does, but only a document whose root element
    // is the one write() gives it with the same root name (the class id when
    // empty): a well-formed document of another kind is refused, with the
    // reason, and nothing is read from it.
    bool readOwnDocument(const QString &path, const QString &rootName = QString(), QString *error = nullptr);
    // Reads the file, or writes the current (default) state when it does not exist yet.
    bool readForcingCreation(const QString &path, QString *error = nullptr);
    // Writes atomically: on failure the previous file is left untouched.
    bool write(const QString &path, const QString &rootName = QString(), QString *error = nullptr);
    // The content write() puts into the file.
    QByteArray toDocument(const QString &rootName = QString());
    QString toString(const QString &rootName = QString());
    bool fromString(const QString &text, QString *error = nullptr);
    // Reads the text form from its UTF-8 bytes, all of them: a NUL byte, which
    // XML text cannot hold, makes it fail instead of ending the text there.
    bool fromUtf8(const QByteArray &text, QString *error = nullptr);
    static Serializable *newInstanceFromString(const QString &text, QString *error = nullptr);
    Serializable *slowClone();
    void slowCopy(Serializable &other);
    bool equals(Serializable &other);
    QString getFilepath() const { return mFilepath; }
    void setFilepath(const QString &path) { mFilepath = path; }

    // Visits this object and every nested object with the explorer.
    void explore(SExplorer *explorer);

    // The mode of the sync() running on this object on the calling thread;
    // false outside it.
    bool isReadingMode() const;
    bool isWritingMode() const;
    bool isVisitingMode() const;

    bool hasValidSmartListParent() const { return mSmartListParent != nullptr; }
    void clearSmartListParent() { mSmartListParent = nullptr; }

protected:
    // The context of the sync() running on this object on the calling thread.
    SContext &context() const;
    // Writes the object's text form (a file's, toDocument()'s, toString()'s)
    // into the sink. A class whose texts must leave out something whoever
    // put it there writes through a filter of its own.
    virtual void writeText(SXmlSink &sink, const QString &rootName);

private:
    friend class SContext;
    friend class SmartListBase;

    // Runs sync() against the context. The walk keeps its context to itself,
    // on its own thread, never in the objects it goes through: a walk over
    // the objects on another thread neither sees nor changes it.
    void runSync(SContext *context);
    // The context of the sync() running on this object on the calling
    // thread, or null.
    SContext *runningContext() const;
    // Reads the object from the document's root; the source names the file read, if any.
    void readRoot(SXmlElement *root, const QString &source = QString());
    // read(), refusing a root element of another name than rootName unless
    // that is null.
    bool readFile(const QString &path, const QString *rootName, QString *error);
    void writeRoot(SContext &context, const QString &rootName);

    QString mUid;
    bool mUidEnabled = false;
    QString mFilepath;
    SmartListBase *mSmartListParent = nullptr;
};

// Declares the class name of a persistent class. Every persistent class uses it.
#define S_OBJECT(ClassName)                                                                                  \
public:                                                                                                      \
    static QString staticClassName()                                                                         \
    {                                                                                                        \
        return QStringLiteral(#ClassName);                                                                   \
    }                                                                                                        \
    QString className() const override                                                                       \
    {                                                                                                        \
        return staticClassName();                                                                            \
    }                                                                                                        \
                                                                                                             \
private:

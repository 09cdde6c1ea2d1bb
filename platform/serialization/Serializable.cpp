/*
 * Reads, writes, copies, compares and explores objects by running their sync() within a context.
 * Writing goes through writeRoot() into a sink that makes text or a tree; reading parses a
 * document and hands its root to readRoot(). For the length of each sync(), runSync() keeps the
 * object and its context on a per-thread chain, where context() and the mode queries find them. A
 * registry of factories creates objects from class ids, so a class must be registered before it
 * can be made by name.
 */
#include "Serializable.h"

#include "AtomicFile.h"
#include "LogRecord.h"
#include "SContext.h"
#include "SExplorer.h"
#include "SXmlElement.h"
#include "SXmlSink.h"
#include "SmartListBase.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QUuid>

#include <typeinfo>

namespace {

struct ClassRegistry
{
    QHash<QString, Serializable::Factory> factories; // class id -> factory
    QHash<QString, QString> idOfClass;               // class name -> class id, when they differ
};

ClassRegistry &registry()
{
    // Built on first use, so a registration made during static initialisation finds it ready. It
    // has no lock: registering must not overlap with lookups on other threads.
    static ClassRegistry r;
    return r;
}

// Gives fresh uids to every nested object that has one.
class UidRenewer : public SExplorer
{
public:
    void handle(Serializable *object) override
    {
        // renewUID() also switches the uid on, so objects without one have to be passed over.
        if (object->hasUID())
            object->renewUID();
    }
};

// A sync() running on the calling thread: the innermost one points at the
// one it runs within.
struct RunningSync
{
    const Serializable *object;
    SContext *context;
    const RunningSync *outer;
};

// The entries live in the stack frames of runSync(), so a pointer to one must not be kept beyond
// that call.
thread_local const RunningSync *innermostSync = nullptr;

} // namespace

Serializable::Serializable(bool withUid) : mUidEnabled(withUid)
{
    if (withUid)
        mUid = generateUniqueId();
}

// The copy takes over uid and file path, so both objects share an identity until one of them is
// given a new uid.
Serializable::Serializable(const Serializable &other)
    : mUid(other.mUid), mUidEnabled(other.mUidEnabled), mFilepath(other.mFilepath)
{}

Serializable &Serializable::operator=(const Serializable &other)
{
    mUid = other.mUid;
    mUidEnabled = other.mUidEnabled;
    mFilepath = other.mFilepath;
    return *this;
}

Serializable::~Serializable()
{
    // The derived parts are already destroyed here: a virtual call on the object now reaches only
    // this class.
    SmartListBase::detachFromParent(this);
}

bool Serializable::save(const QString &path, QString *error)
{
    // Without a path the object goes back to the file it was last read from or written to.
    const QString target = path.isEmpty() ? mFilepath : path;
    if (target.isEmpty()) {
        if (error)
            *error = QStringLiteral("%1 has no file to be saved to").arg(className());
        LOG_RECORD(LogRecord::Failure) << className() << " has no file to be saved to";
        return false;
    }
    return write(target, QString(), error);
}

QString Serializable::classNameForInstMap() const
{
    const QString name = className();
    return registry().idOfClass.value(name, name);
}

bool Serializable::isPolyUse() const
{
    return isRegisteredClass(classNameForInstMap());
}

QString Serializable::classNameLowLevel() const
{
    // The text depends on the compiler, so it does not suit files or the registry.
    return QString::fromLatin1(typeid(*this).name());
}

void Serializable::copy(const Serializable &other)
{
    // The classes must match exactly; otherwise the object stays as it was.
    if (other.className() != className()) {
        LOG_RECORD(LogRecord::Invariant)
            << "Cannot copy a " << other.className() << " into a " << className();
        return;
    }
    SXmlDocument document;
    SXmlTreeSink sink(&document);
    SContext writer(&sink);
    // sync() serves both directions and so is not const; the cast relies on a writing sync()
    // leaving the object unchanged.
    const_cast<Serializable &>(other).writeRoot(writer, QString());
    readRoot(document.root());
}

void Serializable::setEnabledUID(bool enabled)
{
    // Switching the uid off keeps its text, so switching it on again brings the same one back.
    mUidEnabled = enabled;
    if (enabled && mUid.isEmpty())
        mUid = generateUniqueId();
}

void Serializable::forceUID(const QString &uid)
{
    mUidEnabled = true;
    mUid = uid;
}

void Serializable::renewUID()
{
    mUidEnabled = true;
    mUid = generateUniqueId();
}

void Serializable::renewRecursiveUID()
{
    UidRenewer renewer;
    explore(&renewer);
}

QString Serializable::generateUniqueId()
{
    // Gives 32 hexadecimal digits without braces or hyphens, a form isValidUid() accepts.
    return QUuid::createUuid().toString(QUuid::Id128);
}

bool Serializable::isValidUid(const QString &uid)
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9_-]{1,64}$"));
    return pattern.match(uid).hasMatch();
}

void Serializable::initClassId(const QString &id, const Factory &factory, const QString &className)
{
    ClassRegistry &r = registry();
    // Registering an id again replaces its factory. A class name equal to its id needs no second
    // entry, because classNameForInstMap() falls back to the name.
    r.factories.insert(id, factory);
    if (!className.isEmpty() && className != id)
        r.idOfClass.insert(className, id);
}

Serializable *Serializable::newInstance(const QString &id)
{
    const auto it = registry().factories.constFind(id);
    if (it == registry().factories.constEnd())
        return nullptr;
    return (*it)();
}

bool Serializable::isRegisteredClass(const QString &id)
{
    return registry().factories.contains(id);
}

void Serializable::runSync(SContext *context)
{
    // Each entry links to the one it runs within, so an object can be written to text while
    // another is being read, and each finds its own context.
    const RunningSync running{this, context, innermostSync};
    innermostSync = &running;
    sync();
    innermostSync = running.outer;
}

SContext *Serializable::runningContext() const
{
    // The search runs from the innermost outwards: if the same object is in two running calls, the
    // nested one answers.
    for (const RunningSync *running = innermostSync; running; running = running->outer) {
        if (running->object == this)
            return running->context;
    }
    return nullptr;
}

// For use within a sync() started by runSync() on this thread; the mode queries may be asked at
// any time and answer false outside one.
SContext &Serializable::context() const
{
    SContext *context = runningContext();
    Q_ASSERT_X(context, "Serializable::context", "sync() called outside a context");
    return *context;
}

void Serializable::readRoot(SXmlElement *root, const QString &source)
{
    SContext reader(root, source);
    reader.sync(QString(), *this);
    reader.reportFittedNumbers();
}

void Serializable::writeRoot(SContext &context, const QString &rootName)
{
    context.mSink->startElement(rootName.isEmpty() ? classNameForInstMap() : rootName);
    // Set while the start tag has just been opened: the text sink appends attributes straight to
    // its buffer, so they must come before any content.
    context.mAttributesOpen = true;
    context.syncObjectIn(*this);
    context.mSink->endElement();
}

bool Serializable::read(const QString &path, QString *error)
{
    return readFile(path, nullptr, error);
}

bool Serializable::readOwnDocument(const QString &path, const QString &rootName, QString *error)
{
    const QString root = rootName.isEmpty() ? classNameForInstMap() : rootName;
    return readFile(path, &root, error);
}

bool Serializable::readFile(const QString &path, const QString *rootName, QString *error)
{
    const auto fail = [error](const QString &message) {
        if (error)
            *error = message;
        LOG_RECORD(LogRecord::Failure) << message;
        return false;
    };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("Cannot read %1: %2").arg(path, file.errorString()));
    SXmlDocument document;
    QString parseError;
    if (!document.parse(&file, path, &parseError))
        return fail(parseError);
    // A null name accepts any root. The check precedes readRoot(), so a document of another kind
    // leaves the object untouched.
    if (rootName && document.root()->name != *rootName)
        return fail(QStringLiteral("%1 is a document of another kind: its root element is <%2>, not <%3>.")
                        .arg(path, document.root()->name, *rootName));
    readRoot(document.root(), path);
    mFilepath = path;
    return true;
}

bool Serializable::readForcingCreation(const QString &path, QString *error)
{
    // Only a missing file is created, from the object's present state; one that exists but cannot
    // be read is an error and is not overwritten.
    if (!QFileInfo::exists(path))
        return write(path, QString(), error);
    return read(path, error);
}

void Serializable::writeText(SXmlSink &sink, const QString &rootName)
{
    SContext writer(&sink);
    writeRoot(writer, rootName);
}

QByteArray Serializable::toDocument(const QString &rootName)
{
    QByteArray bytes;
    {
        SXmlTextSink sink(&bytes);
        // With the declaration in the buffer, the root element starts on a new line; toString()
        // begins with an empty buffer and so with the root itself.
        sink.writeDeclaration();
        writeText(sink, rootName);
    }
    bytes += '\n';
    return bytes;
}

bool Serializable::write(const QString &path, const QString &rootName, QString *error)
{
    const QByteArray bytes = toDocument(rootName);
    AtomicFile file(path);
    // An empty message means success below, so every failing step has to fill it.
    QString message;
    if (file.open(&message)) {
        if (file.device()->write(bytes) != bytes.size())
            message =
                QStringLiteral("Cannot write %1: %2").arg(path, FileUtils::writeFailureReason(file.device()));
        else
            file.commit(&message);
    }
    if (!message.isEmpty()) {
        if (error)
            *error = message;
        LOG_RECORD(LogRecord::Failure) << message;
        return false;
    }
    // Set only after success, so a failed write does not change where a later save() goes.
    mFilepath = path;
    return true;
}

QString Serializable::toString(const QString &rootName)
{
    QByteArray bytes;
    SXmlTextSink sink(&bytes);
    writeText(sink, rootName);
    // Qt 5's QByteArray overload stops at the first NUL: convert every byte.
    return QString::fromUtf8(bytes.constData(), bytes.size());
}

// The text is parsed in full before anything is read, so malformed text leaves the object as it
// was. The root's name is not compared with the class.
bool Serializable::fromString(const QString &text, QString *error)
{
    SXmlDocument document;
    if (!document.parse(text, className(), error))
        return false;
    readRoot(document.root());
    return true;
}

bool Serializable::fromUtf8(const QByteArray &text, QString *error)
{
    return fromString(QString::fromUtf8(text.constData(), text.size()), error);
}

Serializable *Serializable::newInstanceFromString(const QString &text, QString *error)
{
    SXmlDocument document;
    if (!document.parse(text, QStringLiteral("text"), error))
        return nullptr;
    // The root's name is the class id to look up, so it must be a registered one.
    Serializable *object = newInstance(document.root()->name);
    if (!object) {
        if (error)
            *error = QStringLiteral("Unknown class %1").arg(document.root()->name);
        return nullptr;
    }
    object->readRoot(document.root());
    return object;
}

Serializable *Serializable::slowClone()
{
    // toString() names the root by the class id, which is what the reading side looks up; a class
    // that is not registered gives null.
    return newInstanceFromString(toString());
}

void Serializable::slowCopy(Serializable &other)
{
    fromString(other.toString());
}

bool Serializable::equals(Serializable &other)
{
    // Compares what sync() writes: a member it leaves out makes no difference.
    return className() == other.className() && toString() == other.toString();
}

void Serializable::explore(SExplorer *explorer)
{
    // The explorer is itself the context, so the walk follows the same sync() methods as reading
    // and writing.
    explorer->sync(QString(), *this);
}

bool Serializable::isReadingMode() const
{
    const SContext *context = runningContext();
    return context && context->isReading();
}

bool Serializable::isWritingMode() const
{
    const SContext *context = runningContext();
    return context && context->isWriting();
}

bool Serializable::isVisitingMode() const
{
    const SContext *context = runningContext();
    return context && context->isVisiting();
}

/*
 * Carries the members of persistent objects to XML, back from it, or past a visitor, by the mode
 * set at construction. syncObjectIn() handles an object's uid and passes the context to its
 * runSync(); the members listed there come back to the sync() overloads, which write an element to
 * the sink or look up a child of the current element, leaving the value alone when that child is
 * absent. CurrentScope moves the current element for nested objects and puts it back. Numbers
 * changed to fit while reading are only counted, so reportFittedNumbers() belongs after the read.
 */
#include "SContext.h"

#include "SReadWarnings.h"
#include "Serializable.h"

#include <QCoreApplication>
#include <QVarLengthArray>

#include <charconv>
#include <cmath>
#include <limits>

// The ASCII text of numbers separated by ";": integers in decimal, doubles
// in the shortest text that reads back exactly ("nan", "inf", "-inf").
class NumberText
{
public:
    NumberText &add(qint64 v)
    {
        separate();
        // The longest value, -9223372036854775808, takes 20 characters. to_chars writes no
        // terminating NUL, so the length comes from result.ptr.
        char digits[24];
        const auto result = std::to_chars(digits, digits + sizeof digits, v);
        mText.append(digits, int(result.ptr - digits));
        return *this;
    }
    NumberText &add(double v)
    {
        separate();
        if (qIsNaN(v)) {
            mText.append("nan", 3);
        } else if (qIsInf(v)) {
            mText.append(v > 0 ? "inf" : "-inf", v > 0 ? 3 : 4);
        } else {
            // The shortest form of a double takes at most 24 characters, as in
            // -2.2250738585072014e-308. to_chars ignores the locale, so the decimal mark stays a
            // point.
            char digits[32];
            const auto result = std::to_chars(digits, digits + sizeof digits, v);
            mText.append(digits, int(result.ptr - digits));
        }
        return *this;
    }
    const char *data() const { return mText.constData(); }
    int size() const { return mText.size(); }

private:
    void separate()
    {
        if (mStarted)
            mText.append(';');
        mStarted = true;
    }
    QVarLengthArray<char, 64> mText;
    bool mStarted = false;
};

namespace {

const QString kBase64 = QStringLiteral("base64");
const QString kEnc = QStringLiteral("enc");
const QString kItem = QStringLiteral("ITEM");
const QChar kSeparator = QLatin1Char(';');
const int MAX_TEXT_FORM_DEPTH = 32;

// How many of the text's first code units, at most count, hold whole
// characters: a character written with two stays whole or goes.
int wholeCharacters(const QString &text, int count)
{
    if (count >= text.size())
        return text.size();
    // With count 40 and the first half of a pair at index 39, the result is 39, so the cut falls
    // before the pair. The count must be at least 1 here.
    return text.at(count - 1).isHighSurrogate() ? count - 1 : count;
}

// Characters that XML text cannot carry as they are: control characters
// (a carriage return would come back as a line feed) and non-characters.
bool needsEncoding(const QString &text)
{
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if ((u < 0x20 && u != '\t' && u != '\n') || u == 0xFFFE || u == 0xFFFF)
            return true;
    }
    // A high surrogate must be followed at once by a low one, and the pair is then skipped
    // together; a half on its own makes the text go out encoded.
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate()) {
            if (i + 1 >= text.size() || !text.at(i + 1).isLowSurrogate())
                return true;
            ++i;
        } else if (c.isLowSurrogate()) {
            return true;
        }
    }
    return false;
}

// Qt 5's QByteArray overload stops at the first NUL: decode the whole array.
QString decodeBase64Text(const QString &text)
{
    const QByteArray bytes = QByteArray::fromBase64(text.toLatin1());
    return QString::fromUtf8(bytes.constData(), bytes.size());
}

bool parseDouble(const QStringRef &text, double *v)
{
    bool ok = false;
    const double d = text.trimmed().toDouble(&ok);
    if (ok)
        *v = d;
    return ok;
}

// Splits "a;b;c" into numbers; false when a part is not a number.
bool parseNumbers(const QStringRef &text, int expected, QList<double> *out)
{
    // Empty parts are dropped, so "1;2;" still counts as two numbers, and an empty text gives an
    // empty list, accepted when expected is -1.
    const QVector<QStringRef> parts = text.split(kSeparator, Qt::SkipEmptyParts);
    if (expected >= 0 && parts.size() != expected)
        return false;
    for (const QStringRef &p : parts) {
        double d = 0;
        if (!parseDouble(p, &d))
            return false;
        out->append(d);
    }
    return true;
}

void logBadValue(const QString &key, const QStringRef &text)
{
    LOG_RECORD(LogRecord::Failure) << "Unreadable value for \"" << key << "\": \"" << text.left(80).toString()
                                   << "\"";
}

} // namespace

SContext::SContext(SXmlSink *sink) : mMode(WriteMode), mSink(sink) {}

SContext::SContext(SXmlElement *current, const QString &source)
    : mMode(ReadMode), mCurrent(current), mSource(source)
{}

SContext::SContext(Visit visit) : mMode(VisitMode), mVisit(visit) {}

SContext::~SContext() = default;

void SContext::visitObject(Serializable *) {}

void SContext::visitKeptXml(const SXmlSubtree &) {}

void SContext::writeScalar(const QString &key, const QString &text)
{
    mSink->startElement(key);
    // Attributes must precede the text, so the need for base64 is settled first. An empty string
    // still gets its element, which lets reading tell it from an absent member.
    if (needsEncoding(text)) {
        mSink->attribute(kEnc, kBase64);
        mSink->characters(QString::fromLatin1(text.toUtf8().toBase64()));
    } else if (!text.isEmpty()) {
        mSink->characters(text);
    }
    mSink->endElement();
    mAttributesOpen = false;
}

void SContext::writeNumbers(const QString &key, const NumberText &numbers)
{
    mSink->startElement(key);
    // An empty list leaves an empty element, which reads back as an empty list rather than as an
    // absent member.
    if (numbers.size() > 0)
        mSink->asciiCharacters(numbers.data(), numbers.size());
    mSink->endElement();
    mAttributesOpen = false;
}

SXmlElement *SContext::memberElement(const QString &key) const
{
    return mCurrent ? mCurrent->child(key) : nullptr;
}

bool SContext::readScalar(const QString &key, QString *text) const
{
    const SXmlElement *e = memberElement(key);
    if (!e)
        return false;
    if (e->attribute(kEnc) == kBase64)
        *text = decodeBase64Text(e->text());
    else
        *text = e->text();
    return true;
}

// The reference points into the element's own text and must not outlive it. The enc attribute is
// not looked at, since the values read this way are written as plain ASCII.
bool SContext::readScalarRef(const QString &key, QStringRef *text) const
{
    const SXmlElement *e = memberElement(key);
    if (!e)
        return false;
    *text = e->textRef();
    return true;
}

void SContext::startContainer(const QString &key, const QString &typeName)
{
    mSink->startElement(key);
    mSink->attribute(QStringLiteral("type"), typeName);
}

void SContext::endContainer()
{
    mSink->endElement();
    mAttributesOpen = false;
}

void SContext::writeKept(const SXmlSubtree &kept)
{
    mSink->startElement(kItem);
    kept.writeContent(mSink);
    mSink->endElement();
    mAttributesOpen = false;
}

void SContext::sync(const QString &key, int &value)
{
    // Going through qint64 lets a number too large for int arrive whole and be bounded here:
    // 3000000000 becomes 2147483647 and counts as fitted. An absent member brings the old value
    // back unchanged.
    qint64 v = value;
    sync(key, v);
    if (mMode == ReadMode)
        value = intNumber(double(v));
}

void SContext::sync(const QString &key, qint64 &value)
{
    if (mMode == WriteMode) {
        writeNumbers(key, NumberText().add(value));
    } else if (mMode == ReadMode) {
        QStringRef text;
        if (!readScalarRef(key, &text))
            return;
        bool ok = false;
        // Whole numbers are tried first because a double holds integers exactly only up to 2^53.
        // The fallback takes texts such as 2.7, read as 2, or 1e3, read as 1000.
        const qint64 v = text.trimmed().toLongLong(&ok);
        double d = 0;
        if (ok) {
            value = v;
        } else if (parseDouble(text, &d)) {
            if (qIsFinite(d))
                value =
                    wholeNumber(d, std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max());
            else
                ++mFittedNumbers;
        } else if (!text.trimmed().isEmpty()) {
            logBadValue(key, text);
        }
    }
}

void SContext::sync(const QString &key, bool &value)
{
    if (mMode == WriteMode) {
        writeNumbers(key, NumberText().add(qint64(value ? 1 : 0)));
    } else if (mMode == ReadMode) {
        QStringRef text;
        if (!readScalarRef(key, &text))
            return;
        const QStringRef t = text.trimmed();
        // Any other text, an empty one included, reads as false; only an absent member keeps the
        // value.
        value = t == QLatin1String("1") || t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
    }
}

void SContext::sync(const QString &key, double &value)
{
    QList<double> n;
    if (mMode == WriteMode)
        writeNumbers(key, NumberText().add(value));
    else if (mMode == ReadMode && readNumbers(key, 1, &n))
        value = n[0];
}

void SContext::sync(const QString &key, int &value, const NumberRange &range)
{
    // A default outside the range must stay when the element has no such member, so presence
    // decides and not the value. A member that is present but unreadable keeps its value, which is
    // then still fitted.
    const bool present = hasMember(key);
    sync(key, value);
    if (present)
        fitNumber(value, range);
}

void SContext::sync(const QString &key, double &value, const NumberRange &range)
{
    const bool present = hasMember(key);
    sync(key, value);
    if (present)
        fitNumber(value, range);
}

void SContext::sync(const QString &key, QList<int> &value, const NumberRange &range)
{
    const bool present = hasMember(key);
    sync(key, value);
    if (!present)
        return;
    for (int &number : value)
        fitNumber(number, range);
}

void SContext::fitNumber(int &value, const NumberRange &range)
{
    double number = value;
    fitNumber(number, range);
    value = int(number);
}

void SContext::fitNumber(double &value, const NumberRange &range)
{
    if (mMode != ReadMode)
        return;
    const double fitted = range.fit(value, value);
    if (fitted == value)
        return;
    value = fitted;
    ++mFittedNumbers;
}

void SContext::reportFittedNumbers() const
{
    if (mFittedNumbers == 0)
        return;
    QString warning = QCoreApplication::translate(
        "SContext", "Numbers beyond what this program can use were brought within range.");
    if (!mSource.isEmpty())
        warning = mSource + QStringLiteral(": ") + warning;
    SReadWarnings::report(warning);
}

// The number must be finite: a nan fails both comparisons and would reach the cast. Callers filter
// it out first.
qint64 SContext::wholeNumber(double number, qint64 lowest, qint64 highest)
{
    // Compared as doubles: the bounds of qint64 are not all exact doubles,
    // and converting a double beyond the target type is undefined.
    if (number <= double(lowest)) {
        if (number < double(lowest))
            ++mFittedNumbers;
        return lowest;
    }
    // As a double, the largest qint64 rounds up to 2^63, which the type cannot hold, so equality
    // has to return the bound instead of reaching the cast.
    if (number >= double(highest)) {
        if (number > double(highest))
            ++mFittedNumbers;
        return highest;
    }
    // Dropping a fraction does not count as fitting: -2.7 gives -2 and the count stays.
    return qint64(std::trunc(number));
}

int SContext::intNumber(double number)
{
    return int(wholeNumber(number, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void SContext::sync(const QString &key, QString &value)
{
    if (mMode == WriteMode)
        writeScalar(key, value);
    else if (mMode == ReadMode)
        readScalar(key, &value);
}

void SContext::syncName(const QString &key, QString &value)
{
    if (mMode == ReadMode) {
        // Only a name actually read is cut; an absent member keeps its value, however long.
        if (readScalar(key, &value))
            limitName(value);
        return;
    }
    sync(key, value);
}

bool SContext::limitName(QString &name) const
{
    if (name.size() <= MAX_NAME_LENGTH)
        return false;
    const int length = name.size();
    // A name of 1200 code units is cut to 1000, or to 999 when the cut would split a surrogate
    // pair.
    name.truncate(wholeCharacters(name, MAX_NAME_LENGTH));
    // The name is the last argument filled in, and the source is added after that: a %1 inside
    // either would otherwise be taken for a placeholder by a later arg().
    QString warning =
        QCoreApplication::translate("SContext", "A name of %1 characters was cut to its first %2: "
                                                "\"%3...\"")
            .arg(length)
            .arg(name.size())
            .arg(name.left(wholeCharacters(name, 40)).simplified());
    if (!mSource.isEmpty())
        warning = mSource + QStringLiteral(": ") + warning;
    SReadWarnings::report(warning);
    return true;
}

void SContext::sync(const QString &key, QByteArray &value)
{
    if (mMode == WriteMode) {
        // Base64 text is plain ASCII, so writeScalar() adds no enc attribute and the value is
        // encoded only once.
        writeScalar(key, QString::fromLatin1(value.toBase64()));
    } else if (mMode == ReadMode) {
        QString text;
        if (readScalar(key, &text))
            value = QByteArray::fromBase64(text.trimmed().toLatin1());
    }
}

void SContext::sync(const QString &key, QColor &value)
{
    if (mMode == WriteMode) {
        // An invalid colour is stored as empty text and comes back invalid. The HexArgb form keeps
        // the alpha: half-transparent red is #80ff0000.
        writeScalar(key, value.isValid() ? value.name(QColor::HexArgb) : QString());
    } else if (mMode == ReadMode) {
        QStringRef text;
        if (!readScalarRef(key, &text))
            return;
        const QStringRef name = text.trimmed();
        // Unlike a number, an unreadable colour does replace the value, with an invalid one.
        value = name.isEmpty() ? QColor() : QColor(QStringView(name));
        if (!value.isValid() && !name.isEmpty())
            logBadValue(key, text);
    }
}

void SContext::sync(const QString &key, QDateTime &value)
{
    if (mMode == WriteMode) {
        writeScalar(key, value.isValid() ? value.toString(Qt::ISODateWithMs) : QString());
    } else if (mMode == ReadMode) {
        QString text;
        if (readScalar(key, &text))
            value = QDateTime::fromString(text.trimmed(), Qt::ISODateWithMs);
    }
}

bool SContext::readNumbers(const QString &key, int count, QList<double> *numbers)
{
    QStringRef text;
    if (!readScalarRef(key, &text))
        return false;
    if (!parseNumbers(text, count, numbers)) {
        if (!text.trimmed().isEmpty())
            logBadValue(key, text);
        return false;
    }
    for (double number : qAsConst(*numbers)) {
        // One such number rejects the whole member: "10;nan" read for a point leaves both
        // coordinates as they were and counts once.
        if (!qIsFinite(number)) {
            ++mFittedNumbers;
            return false;
        }
    }
    return true;
}

void SContext::sync(const QString &key, QPointF &value)
{
    QList<double> n;
    if (mMode == WriteMode)
        writeNumbers(key, NumberText().add(value.x()).add(value.y()));
    else if (mMode == ReadMode && readNumbers(key, 2, &n))
        value = QPointF(n[0], n[1]);
}

void SContext::sync(const QString &key, QRect &value)
{
    QList<double> n;
    // Width and height are stored, not the right and bottom edges: a rectangle at 3,4 sized 10 by
    // 5 is written as 3;4;10;5, though its right() is 12.
    if (mMode == WriteMode)
        writeNumbers(key, NumberText()
                              .add(qint64(value.x()))
                              .add(qint64(value.y()))
                              .add(qint64(value.width()))
                              .add(qint64(value.height())));
    else if (mMode == ReadMode && readNumbers(key, 4, &n))
        value = QRect(intNumber(n[0]), intNumber(n[1]), intNumber(n[2]), intNumber(n[3]));
}

void SContext::sync(const QString &key, QSize &value)
{
    QList<double> n;
    if (mMode == WriteMode)
        writeNumbers(key, NumberText().add(qint64(value.width())).add(qint64(value.height())));
    else if (mMode == ReadMode && readNumbers(key, 2, &n))
        value = QSize(intNumber(n[0]), intNumber(n[1]));
}

void SContext::sync(const QString &key, QList<int> &value)
{
    QList<double> n;
    if (mMode == WriteMode) {
        NumberText numbers;
        for (int v : qAsConst(value))
            numbers.add(qint64(v));
        writeNumbers(key, numbers);
    } else if (mMode == ReadMode && readNumbers(key, -1, &n)) {
        // Cleared only after the numbers were read, so an unreadable member keeps the old list.
        value.clear();
        for (double d : qAsConst(n))
            value.append(intNumber(d));
    }
}

void SContext::sync(const QString &key, QList<QString> &value)
{
    if (mMode == WriteMode) {
        startContainer(key, QStringLiteral("QList<QString>"));
        // Each string has an element of its own, so empty strings and strings holding a semicolon
        // keep their place.
        for (const QString &s : qAsConst(value))
            writeScalar(kItem, s);
        endContainer();
    } else if (mMode == ReadMode) {
        const SXmlElement *container = memberElement(key);
        if (!container)
            return;
        value.clear();
        for (SXmlElement *element : container->children()) {
            CurrentScope scope(this, element);
            QString text = element->text();
            // The item is the element itself and not a named member of it, so readScalar() does
            // not apply and enc is handled here.
            if (element->attribute(kEnc) == kBase64)
                text = decodeBase64Text(text);
            value.append(text);
        }
    }
}

void SContext::sync(const QString &key, Serializable &object)
{
    if (mMode == WriteMode) {
        if (key.isEmpty()) {
            syncObjectIn(object);
            return;
        }
        mSink->startElement(key);
        mAttributesOpen = true;
        syncObjectIn(object);
        mSink->endElement();
        mAttributesOpen = false;
    } else if (mMode == ReadMode) {
        SXmlElement *element = key.isEmpty() ? mCurrent : memberElement(key);
        if (!element)
            return;
        CurrentScope scope(this, element);
        syncObjectIn(object);
    } else {
        syncObjectIn(object);
    }
}

void SContext::syncObjectIn(Serializable &object)
{
    if (mMode == WriteMode) {
        if (object.mUidEnabled) {
            if (mAttributesOpen)
                mSink->attribute(QStringLiteral("uid"), object.mUid);
            else
                LOG_RECORD(LogRecord::Invariant) << "uid of " << object.className() << " not written";
        }
        // Cleared before runSync() because the members become child elements, after which this
        // element can take no attribute. A nested object synced with an empty key therefore finds
        // it closed.
        mAttributesOpen = false;
    } else if (mMode == ReadMode) {
        if (object.mUidEnabled) {
            // The current element must be set here; sync() returns earlier when there is none. An
            // element without a uid leaves the object the one it has.
            const QString uid = mCurrent->attribute(QStringLiteral("uid"));
            if (!uid.isEmpty())
                object.mUid = uid;
        }
    } else {
        visitObject(&object);
    }
    object.runSync(this);
}

bool SContext::hasMember(const QString &key) const
{
    return mMode == ReadMode && memberElement(key);
}

void SContext::memberFromToString(Serializable &object, const QString &text)
{
    if (mMode == ReadMode && !text.isEmpty()) {
        // A text form may hold text forms in turn: each is a document of its
        // own, so their nesting is bounded here rather than by the parser.
        // This program never writes text forms: a small bound loses nothing it wrote.
        static thread_local int textFormDepth = 0;
        // 32 nested forms are read and the 33rd is refused, its object left as it is. The contexts
        // of one thread share the count.
        if (textFormDepth >= MAX_TEXT_FORM_DEPTH) {
            LOG_RECORD(LogRecord::Failure) << object.className() << ": text forms nested deeper than "
                                           << MAX_TEXT_FORM_DEPTH << " levels";
            return;
        }
        struct DepthScope
        {
            DepthScope() { ++textFormDepth; }
            ~DepthScope() { --textFormDepth; }
        } depthScope;
        SXmlDocument document;
        QString error;
        if (!document.parse(text, object.className(), &error)) {
            LOG_RECORD(LogRecord::Failure) << error;
            return;
        }
        // Declared after the document, so it is destroyed first, and the current element no longer
        // points into the document's tree when that goes.
        CurrentScope scope(this, document.root());
        syncObjectIn(object);
        return;
    }
    if (mMode == WriteMode) {
        // Writing ignores the text: the object goes out as an ITEM element holding its members.
        sync(kItem, object);
        return;
    }
    // Reached when reading with an empty text, where the members lie in the current element, and
    // when visiting.
    syncObjectIn(object);
}

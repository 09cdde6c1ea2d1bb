#include "AnimationProperty.h"

#include "LogRecord.h"
#include "SContext.h"

#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QSet>

namespace {

// Logs the refused name the first time the process meets it: pages are
// generated again and again, from the worker thread too.
void logRefusedOnce(const QString &name)
{
    static QMutex mutex;
    static QSet<QString> logged;
    QMutexLocker locker(&mutex);
    if (logged.contains(name))
        return;
    logged.insert(name);
    LOG_RECORD(LogRecord::Failure) << "Animation name that is no CSS identifier, not written: " << name;
}

} // namespace

QString AnimationProperty::writableEffect() const
{
    static const QRegularExpression plainIdentifier(
        QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z0-9_-]+")));
    if (plainIdentifier.match(mKey).hasMatch())
        return mKey;
    logRefusedOnce(mKey);
    return QString();
}

void AnimationProperty::sync()
{
    Serializable::sync();
    SContext &c = context();
    c.sync(QStringLiteral("enabled"), mEnabled);
    c.sync(QStringLiteral("key"), mKey);
    c.sync(QStringLiteral("duration"), mDuration);
    c.sync(QStringLiteral("values"), mValues);
}

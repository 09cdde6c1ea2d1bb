#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QtTest>

// The fixture picture of tests/data/pictures (made by make-pictures.sh there).
inline QString picturePath(const QString &name)
{
    return QFINDTESTDATA(QStringLiteral("../data/pictures/") + name);
}

// What ImageMagick's identify says of the file's first frame with the format
// ("%wx%h %m" and so on); the format is read from the content.
// ImageMagick reads on one thread: its threads only slow it down on a loaded
// machine, where a reading of a 5000 x 5000 picture outlasted a minute. The
// deadline only stops a reading that hangs.
inline QString identifyPicture(const QString &path, const QString &format)
{
    QProcess identify;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("MAGICK_THREAD_LIMIT"), QStringLiteral("1"));
    identify.setProcessEnvironment(environment);
    identify.start(QStringLiteral("identify"),
                   {QStringLiteral("-format"), format, path + QStringLiteral("[0]")});
    if (!identify.waitForFinished(300000) || identify.exitCode() != 0)
        return QStringLiteral("identify failed: ") + QString::fromLocal8Bit(identify.readAllStandardError());
    return QString::fromUtf8(identify.readAllStandardOutput()).trimmed();
}

// Whether cmp finds the two files byte for byte identical.
inline bool sameFileBytes(const QString &first, const QString &second)
{
    QProcess cmp;
    cmp.start(QStringLiteral("cmp"), {QStringLiteral("-s"), first, second});
    return cmp.waitForFinished(60000) && cmp.exitStatus() == QProcess::NormalExit && cmp.exitCode() == 0;
}

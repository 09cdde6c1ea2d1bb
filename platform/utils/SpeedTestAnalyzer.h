#pragma once

#include <QElapsedTimer>
#include <QString>

// Logs the timings of a piece of work as traces: each mark streamed in logs
// the time since the previous mark, and the end of the scope the total.
//
//   SpeedTestAnalyzer timer(QStringLiteral("load page"));
//   ...; timer << QStringLiteral("scene");
class SpeedTestAnalyzer
{
public:
    explicit SpeedTestAnalyzer(const QString &label = QString());
    ~SpeedTestAnalyzer();
    SpeedTestAnalyzer(const SpeedTestAnalyzer &) = delete;
    SpeedTestAnalyzer &operator=(const SpeedTestAnalyzer &) = delete;

    SpeedTestAnalyzer &operator<<(const QString &mark);

private:
    QString mLabel;
    QElapsedTimer mTotal;
    QElapsedTimer mStep;
};

#pragma once

#include "HttpServer/QrCodeDisplayWidget.h"
#include "TestDeadlines.h"

#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWebView>

#include <functional>

// Draws the code again and waits until its page has loaded.
inline bool redrawAndWait(QrCodeDisplayWidget *code, const std::function<void()> &change)
{
    QSignalSpy loaded(code->webView(), &QWebView::loadFinished);
    change();
    while (loaded.isEmpty() || !loaded.last().first().toBool()) {
        if (!loaded.wait(TEST_WAIT_MS))
            return false;
    }
    return true;
}

// What zbarimg reads in the widget as it is drawn, with the white margin a
// scanner needs around a code; empty when it finds no code.
inline QString decodeShownCode(QWidget *widget)
{
    const QImage shown = widget->grab().toImage();
    QImage page(shown.width() + 40, shown.height() + 40, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        QPainter painter(&page);
        painter.drawImage(20, 20, shown);
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("code.png"));
    if (!page.save(path))
        return QString();
    QProcess zbar;
    zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("--raw"), QStringLiteral("-q"), path});
    if (!zbar.waitForFinished(60000))
        return QString();
    return QString::fromUtf8(zbar.readAllStandardOutput()).trimmed();
}

// The width of the dark part of the widget as drawn.
inline int darkWidth(QWidget *widget)
{
    const QImage shown = widget->grab().toImage();
    int left = shown.width();
    int right = -1;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (qGray(shown.pixel(x, y)) < 100) {
                left = qMin(left, x);
                right = qMax(right, x);
            }
        }
    }
    return right < left ? 0 : right - left + 1;
}

#pragma once

// The photograph the picture benchmarks draw as their sources.
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRandomGenerator>

namespace {

// A photograph-like picture: gradients and shapes, with a little noise on
// every pixel so that the encoder cannot take shortcuts.
QImage drawPhotograph(const QSize &size, quint32 seed)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, size.width(), size.height());
    sky.setColorAt(0, QColor(40, 90, 170));
    sky.setColorAt(0.6, QColor(230, 200, 150));
    sky.setColorAt(1, QColor(60, 110, 40));
    painter.fillRect(image.rect(), sky);
    QRandomGenerator random(seed);
    for (int i = 0; i < 60; ++i) {
        painter.setBrush(
            QColor::fromHsv(random.bounded(360), 80 + random.bounded(150), 80 + random.bounded(170)));
        painter.setPen(Qt::NoPen);
        const int radius = size.width() / 40 + random.bounded(size.width() / 8);
        painter.drawEllipse(QPoint(random.bounded(size.width()), random.bounded(size.height())), radius,
                            radius);
    }
    painter.end();
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int noise = int(random.bounded(17)) - 8;
            const QRgb pixel = line[x];
            line[x] = qRgb(qBound(0, qRed(pixel) + noise, 255), qBound(0, qGreen(pixel) + noise, 255),
                           qBound(0, qBlue(pixel) + noise, 255));
        }
    }
    return image;
}

} // namespace

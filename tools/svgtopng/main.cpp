// Build-time tool: renders one SVG picture into a square PNG of the interface.
//
//   svgtopng <input.svg> <output.png> <size> [<colour>]
//
// The picture keeps its proportions, centred on a transparent square of the
// size in pixels. With a colour (any name QColor reads, such as "#505050"),
// every painted pixel takes that colour and keeps its coverage: the icons of
// Font Awesome are drawn in black, and the interface wants them in its own tones.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

#include <cstdio>

namespace {

int fail(const QString &message)
{
    std::fprintf(stderr, "svgtopng: %s\n", qPrintable(message));
    return 1;
}

QRectF centredArea(const QSizeF &pictureSize, int side)
{
    const QSizeF fitted = pictureSize.scaled(side, side, Qt::KeepAspectRatio);
    return QRectF(QPointF((side - fitted.width()) / 2, (side - fitted.height()) / 2), fitted);
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 4 && argc != 5)
        return fail(QStringLiteral("usage: svgtopng <input.svg> <output.png> <size> [<colour>]"));
    const QString input = QString::fromLocal8Bit(argv[1]);
    const QString output = QString::fromLocal8Bit(argv[2]);
    bool sizeRead = false;
    const int side = QString::fromLocal8Bit(argv[3]).toInt(&sizeRead);
    if (!sizeRead || side <= 0 || side > 1024)
        return fail(QStringLiteral("the size must be a number of pixels from 1 to 1024"));
    const QColor colour = argc == 5 ? QColor(QString::fromLocal8Bit(argv[4])) : QColor();
    if (argc == 5 && !colour.isValid())
        return fail(QStringLiteral("unknown colour %1").arg(QString::fromLocal8Bit(argv[4])));

    QSvgRenderer renderer(input);
    if (!renderer.isValid() || renderer.viewBoxF().isEmpty())
        return fail(QStringLiteral("cannot read the SVG picture %1").arg(input));

    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, centredArea(renderer.viewBoxF().size(), side));
    if (colour.isValid()) {
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(image.rect(), colour);
    }
    painter.end();

    if (!image.save(output, "PNG"))
        return fail(QStringLiteral("cannot write %1").arg(output));
    return 0;
}

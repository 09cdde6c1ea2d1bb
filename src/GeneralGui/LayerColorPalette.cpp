#include "LayerColorPalette.h"

#include <QStringList>

QList<QColor> layerColorPalette()
{
    static const QStringList names = {
        QStringLiteral("#1abc9c"), QStringLiteral("#9b59b6"), QStringLiteral("#bdc3c7"),
        QStringLiteral("#f1c40f"), QStringLiteral("#3498db"), QStringLiteral("#e67e22"),
        QStringLiteral("#c0392b"), QStringLiteral("#2ecc71"), QStringLiteral("#81ecec"),
        QStringLiteral("#a29bfe"), QStringLiteral("#fd79a8"), QStringLiteral("#fdcb6e")};
    QList<QColor> colors;
    colors.reserve(names.size());
    for (const QString &name : names)
        colors.append(QColor(name));
    return colors;
}

#pragma once

#include "ComponentItems/Image/DataItemImage.h"
#include "DatasMultiPart/DatasResponsive/DataResponsiveComp.h"
#include "MIGRATION_PROJETCS/ZQ4/InfoMigrationZq4WorkerDialog.h"
#include "MIGRATION_PROJETCS/ZQ4/MapBasePageZq4.h"
#include "MIGRATION_PROJETCS/ZQ4/Zq4ComponentReader.h"

#include "FolderFingerprint.h"

#include <QTest>

// Stands for the image reader: an image whose top left corner and size are
// the old element's "pos" and "size", on the page reader's screen.
class PlacingImageReader : public Zq4ComponentReader
{
public:
    QList<DataSerializableItem *> read(MapBasePageZq4 &page) override
    {
        DataResponsiveComp *record = mImage.responsiveComp(page.screenKey());
        const QSizeF size = page.xml().sizeValue(QStringLiteral("./size"));
        // A component's position is its centre.
        record->geometry().setPos(page.xml().pointValue(QStringLiteral("./pos")) +
                                  QPointF(size.width() / 2, size.height() / 2));
        record->geometry().setSize(size.toSize());
        return {&mImage};
    }

    static void registerForImages()
    {
        Zq4ComponentReader::registerReader(QStringLiteral("VrelkDataImage"),
                                           [] { return std::make_unique<PlacingImageReader>(); });
    }

private:
    DataItemImage mImage;
};

// The hand-made ZQ4 site of the tests.
inline QString zq4FixtureSite()
{
    return QFINDTESTDATA("../data/zq4/Site") + QLatin1Char('/');
}

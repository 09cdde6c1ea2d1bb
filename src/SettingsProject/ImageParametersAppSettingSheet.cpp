/*
 * Shows four image settings as combo boxes and writes the chosen values to the application
 * settings on OK. The constructor reads the stored parameters once and hands each of them to
 * addChoice(), which fills a box whose items carry the number to store as their data. Nothing
 * reaches the settings before validAndSave(), which reads that data back, so the item texts can
 * change freely while the data must stay an integer.
 */
#include "ImageParametersAppSettingSheet.h"

#include "ApplicationUtils.h"
#include "DrawUtils.h"
#include "LogRecord.h"
#include "Project/AppSettings.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// These four numbers appear only in the text of the recommended items. Choosing such an item
// stores UNSET, not the number, so changing one here changes what is displayed and not what is
// stored.
const int RECOMMENDED_IMPORT_QUALITY = 95;
const int RECOMMENDED_IMPORT_SIZE = 4000;
const int RECOMMENDED_GENERATION_QUALITY = 85;
const int RECOMMENDED_GALLERY_SIZE = 3000;

// The values a developer machine offers first, then everyone's.
QList<int> offered(const QList<int> &developer, const QList<int> &values)
{
    // The developer values come first in the result, so they stand right after the recommended
    // item, which addChoice() adds before the list.
    return ApplicationUtils::detectIsTamlo() ? developer + values : values;
}

// Steps of 10 up to 40, then of 5 from 50 to 100 inclusive, which makes 14 values. A developer
// machine gets 0 and 10 in front of them, 16 in all.
QList<int> qualities()
{
    QList<int> values{20, 30, 40};
    for (int quality = 50; quality <= 100; quality += 5)
        values << quality;
    return offered({0, 10}, values);
}

QList<int> importSizes()
{
    return offered({50, 100}, {1024, 1240, 1600, 1800, 2000, 2500, 3000, 3500, 4000, 4500, 5000, 5500, 6000,
                               8000, 9000, 10000});
}

QList<int> gallerySizes()
{
    return offered({50, 200, 400}, {1024, 1600, 2000, 3000, 4000, 5000, 6000, 8000});
}

QLabel *addText(QVBoxLayout *layout, const QString &text, const QString &name, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    layout->addWidget(label);
    return label;
}

QLabel *addTitle(QVBoxLayout *layout, const QString &text, const QString &name, QWidget *parent)
{
    QLabel *title = addText(layout, text, name, parent);
    DrawUtils::setWidgetTextBold(title);
    return title;
}

} // namespace

ImageParametersAppSettingSheet::ImageParametersAppSettingSheet(const QString &title, AppSettings *settings,
                                                               QWidget *parent)
    : BaseAppSettingSheet(title, settings, parent), mAppSettings(settings)
{
    const ImageParametersAppSettings &stored = settings->imageParameters();
    auto *layout = new QVBoxLayout(this);
    addTitle(layout, tr("Image importation in project"), QStringLiteral("label_title_img_import"), this);
    addText(layout, tr("Image importation in project description"),
            QStringLiteral("label_description_img_import"), this);
    auto *importGrid = new QGridLayout();
    layout->addLayout(importGrid);
    mJpegCompression =
        addChoice(importGrid, tr("JPEG compression"), QStringLiteral("cb_jpeg_compression"), Unit::Percent,
                  RECOMMENDED_IMPORT_QUALITY, qualities(), stored.jpegCompressionImport());
    mImportSize = addChoice(importGrid, tr("Image size max"), QStringLiteral("cb_format_img_import"),
                            Unit::Square, RECOMMENDED_IMPORT_SIZE, importSizes(), stored.imageImportFormat());

    auto *line = new QFrame(this);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    layout->addWidget(line);

    addTitle(layout, tr("Image génération title"), QStringLiteral("label_title_img"), this);
    addText(layout, tr("Image génération description"), QStringLiteral("label_description_img_generation"),
            this);
    auto *generationGrid = new QGridLayout();
    layout->addLayout(generationGrid);
    mJpegCompressionGeneration = addChoice(
        generationGrid, tr("JPEG compression"), QStringLiteral("cb_jpeg_compression_generation"),
        Unit::Percent, RECOMMENDED_GENERATION_QUALITY, qualities(), stored.rawJpegCompressionGeneration());
    addText(layout, tr("Image gallery génération description"),
            QStringLiteral("label_description_img_generation_2"), this);
    auto *galleryGrid = new QGridLayout();
    layout->addLayout(galleryGrid);
    mFullscreenSize =
        addChoice(galleryGrid, tr("Gallery fullscreen size max"), QStringLiteral("cb_fullscreen_size_max"),
                  Unit::Square, RECOMMENDED_GALLERY_SIZE, gallerySizes(), stored.galleryMaxSize());
    addText(layout, tr("Refresh all permit to update all images"), QStringLiteral("label_description_4"),
            this);
    layout->addStretch();
}

// The stored value is looked up among the item data. UNSET finds the first item; a 10 saved on a
// developer machine is not found on another one, findData() gives -1, and qMax turns that into
// index 0, the recommended item.
QComboBox *ImageParametersAppSettingSheet::addChoice(QGridLayout *grid, const QString &label,
                                                     const QString &name, Unit unit, int recommended,
                                                     const QList<int> &values, int stored)
{
    // arg() replaces every occurrence of the same marker, so 4000 gives "4000 x 4000" with the
    // square format, and 95 gives "95%" with the other.
    const QString format = unit == Unit::Percent ? QStringLiteral("%1%") : QStringLiteral("%1 x %1");
    auto *box = new QComboBox(this);
    box->setObjectName(name);
    // This item must be added first, because the fallback below relies on index 0 being the
    // recommended one. For 95 percent the untranslated text reads "Recommended ( 95% )".
    box->addItem(tr("Recommended") + QStringLiteral(" ( %1 )").arg(format.arg(recommended)),
                 ImageParametersAppSettings::UNSET);
    // The recommended number is in the list as well: 4000 can be picked as the recommended item,
    // stored as UNSET, or as a plain value, stored as 4000.
    for (int value : values)
        box->addItem(format.arg(value), value);
    // A value the list does not offer (an edited settings file) falls back
    // to the recommended one.
    box->setCurrentIndex(qMax(0, box->findData(stored)));
    // Read once, before either widget is added, so that label and box share the new row. A new
    // QGridLayout already counts one row, so its first choice lands on row 1 and row 0 stays
    // empty.
    const int row = grid->rowCount();
    grid->addWidget(new QLabel(label, this), row, 0);
    grid->addWidget(box, row, 1);
    // Column 2 holds no widget; it takes the spare width and keeps the label and the box together
    // on the left.
    grid->setColumnStretch(2, 1);
    return box;
}

// The values are set in memory first and then saved together. A failed save is only logged: the
// sheet still accepts, and the settings object keeps the new values.
bool ImageParametersAppSettingSheet::validAndSave(SettingsSheetValidationStatus *)
{
    ImageParametersAppSettings &parameters = mAppSettings->imageParameters();
    parameters.setJpegCompressionImport(mJpegCompression->currentData().toInt());
    parameters.setImageImportFormat(mImportSize->currentData().toInt());
    parameters.setJpegCompressionGeneration(mJpegCompressionGeneration->currentData().toInt());
    parameters.setGalleryMaxSize(mFullscreenSize->currentData().toInt());
    QString error;
    if (!mAppSettings->saveSettings(&error))
        LOG_RECORD(LogRecord::Failure) << "The image parameters could not be saved: " << error;
    return true;
}

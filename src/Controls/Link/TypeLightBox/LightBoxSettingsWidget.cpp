/*
 * Builds the size, group and index controls and moves their values to and from a
 * LightBoxSettingDatas. The combo entries carry the stored value as item data: loadSettings()
 * finds an entry by it and storeSettings() reads it back, with -1 for the default size and for no
 * group. Choices of the user go out as modified(), while loading and resetting block the controls'
 * signals and set the index's enabled state themselves.
 */
#include "LightBoxSettingsWidget.h"

#include "GeneralGui/EditorUiStyle.h"
#include "LinkModel/LightBoxSettingDatas.h"
#include "SpinBox.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

const int SIZES[] = {100, 200, 300, 400, 500, 700, 1000, 1500, 2000, 3000, 4000};
// The top of the range is the highest group index and indexes start at 0, so a top of 9 would give
// 10 groups.
const int GROUP_COUNT = LightBoxSettingDatas::GROUP_INDEX_RANGE.top() + 1;

// A box without current entry gives 0, not the -1 of the first entries; for the group box, 0
// counts as a chosen group in onChangeGroup().
int selectedData(const QComboBox *box)
{
    return box->currentIndex() < 0 ? 0 : box->currentData().toInt();
}

} // namespace

LightBoxSettingsWidget::LightBoxSettingsWidget(QWidget *parent)
    : QWidget(parent), mSize(new QComboBox(this)), mGroup(new QComboBox(this)), mIndex(new SpinBox(this))
{
    mSize->addItem(
        tr("Default size") + QStringLiteral(" (%1px)").arg(LightBoxSettingDatas::DEFAULT_LIGHTBOX_SIZE), -1);
    for (const int size : SIZES)
        mSize->addItem(QStringLiteral("%1 x %1").arg(size), size);
    mGroup->addItem(tr("No group"), -1);
    // Labels count from 1 and the data from 0: "Group 1" carries 0 and the last entry carries the
    // top of the range.
    for (int n = 1; n <= GROUP_COUNT; ++n)
        mGroup->addItem(tr("Group") + QStringLiteral(" %1").arg(n), n - 1);
    mIndex->setRange(0, LightBoxSettingDatas::IMAGE_INDEX_RANGE.top());

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(captioned(tr("description Size max lightbox"), mSize));
    layout->addWidget(captioned(tr("description group lightbox"), mGroup));
    QWidget *indexRow = captioned(tr("description img index lightbox"), mIndex);
    // The cast holds because captioned() gives each row a QHBoxLayout. The stretch takes the spare
    // width, so the index box is not drawn out across the row.
    static_cast<QBoxLayout *>(indexRow->layout())->addStretch();
    layout->addWidget(indexRow);

    connect(mSize, QOverload<int>::of(&QComboBox::activated), this, &LightBoxSettingsWidget::modified);
    // Connected before modified(): Qt calls slots in connection order, so the index box is already
    // enabled or disabled when listeners hear of the change.
    connect(mGroup, QOverload<int>::of(&QComboBox::activated), this, &LightBoxSettingsWidget::onChangeGroup);
    connect(mGroup, QOverload<int>::of(&QComboBox::activated), this, &LightBoxSettingsWidget::modified);
    // Unlike activated, valueChanged also fires when code sets the value, so loadSettings() and
    // reset() need their blocker on this box.
    connect(mIndex, QOverload<int>::of(&QSpinBox::valueChanged), this, &LightBoxSettingsWidget::modified);
    reset();
}

// Moves the control out of this widget into a new row, after its caption; the row belongs to this
// widget.
QWidget *LightBoxSettingsWidget::captioned(const QString &caption, QWidget *control)
{
    auto *row = new QWidget(this);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *label = new QLabel(caption, row);
    EditorUiStyle::styleCaption(this, label);
    layout->addWidget(label);
    control->setParent(row);
    layout->addWidget(control);
    return row;
}

void LightBoxSettingsWidget::loadSettings(const LightBoxSettingDatas &settings)
{
    {
        const QSignalBlocker sizeBlocker(mSize);
        const QSignalBlocker groupBlocker(mGroup);
        const QSignalBlocker indexBlocker(mIndex);
        mSize->setCurrentIndex(mSize->findData(settings.sizeMax()));
        mGroup->setCurrentIndex(mGroup->findData(settings.groupIndex()));
        // A negative stored index is shown as 0, and storeSettings() then writes 0.
        mIndex->setValue(qMax(0, settings.imageIndex()));
    }
    // Selecting an entry by code does not emit activated, so the enabled state is brought up to
    // date by hand.
    onChangeGroup();
}

void LightBoxSettingsWidget::storeSettings(LightBoxSettingDatas &settings) const
{
    settings.setSizeMax(selectedData(mSize));
    settings.setGroupIndex(selectedData(mGroup));
    settings.setImageIndex(mIndex->value());
}

void LightBoxSettingsWidget::reset()
{
    const QSignalBlocker sizeBlocker(mSize);
    const QSignalBlocker groupBlocker(mGroup);
    const QSignalBlocker indexBlocker(mIndex);
    // Entry 0 of both lists carries -1, so storing right after a reset writes -1, -1 and 0.
    mSize->setCurrentIndex(0);
    mGroup->setCurrentIndex(0);
    mIndex->setValue(0);
    mIndex->setEnabled(false);
}

void LightBoxSettingsWidget::onChangeGroup()
{
    mIndex->setEnabled(selectedData(mGroup) >= 0);
}

/*
 * Offers two banner kinds in a combo box, the kind's number being the item data, and announces the
 * user's choice through modified().
 */
#include "BannerWidget.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QSignalBlocker>

BannerWidget::BannerWidget(QWidget *parent) : OptionBoxContent(parent), mCombo(new QComboBox(this))
{
    mCombo->addItem(tr("BANNER_SIMPLE"), 1);
    mCombo->addItem(tr("BANNER_WIDE"), 2);
    auto *row = new QHBoxLayout;
    row->addWidget(mCombo);
    row->addStretch();
    // The cast relies on the base constructor having installed a QVBoxLayout.
    static_cast<QVBoxLayout *>(layout())->addLayout(row);
    connect(mCombo, qOverload<int>(&QComboBox::activated), this, &OptionBoxContent::modified);
}

int BannerWidget::selectedMode() const
{
    return mCombo->currentData().toInt();
}

void BannerWidget::selectMode(int mode)
{
    const QSignalBlocker blocker(mCombo);
    const int entry = mCombo->findData(mode);
    // An unknown kind, say 3, gives -1 and keeps the current entry; selecting -1 would clear the
    // combo and make selectedMode() return 0.
    if (entry >= 0)
        mCombo->setCurrentIndex(entry);
}

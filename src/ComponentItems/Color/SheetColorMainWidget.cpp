/*
 * Edits the fill and box effects of the selected item through one set of widgets shared by two
 * item types. loadFromSelection points the widgets at the members of a colour zone or a smart
 * text, and their modified signals then lead to onModifyElement. Fill changes take a detour
 * through onModifyFillCaracteristics, because the choice of fill decides whether the parallax box
 * is visible.
 */
#include "SheetColorMainWidget.h"

#include "ComponentItems/ClassicComponents/Text/DataItemSmartText.h"
#include "ComponentItems/Color/DataItemColor.h"
#include "Controls/Filling/FillingWidget.h"
#include "Inspector/Effects/BlurGroupBox.h"
#include "Inspector/Effects/BorderGroupBox.h"
#include "Inspector/Effects/CornerGroupBox.h"
#include "Inspector/Effects/FilterGraphicGroupBox.h"
#include "Inspector/Effects/OpacityGroupBox.h"
#include "Inspector/Effects/ParallaxBox.h"
#include "Inspector/Effects/ShadowGroupBox.h"

#include <QVBoxLayout>

SheetColorMainWidget::SheetColorMainWidget(QWidget *parent)
    : SheetWidget(parent)
    , mFilling(new FillingWidget(this))
    , mBorder(new BorderGroupBox(this))
    , mBlur(new BlurGroupBox(this))
    , mCorner(new CornerGroupBox(this))
    , mShadow(new ShadowGroupBox(this))
    , mOpacity(new OpacityGroupBox(this))
    , mFilters(new FilterGraphicGroupBox(this))
    , mParallax(new ParallaxBox(this))
{
    QVBoxLayout *layout = contentLayout();
    layout->addWidget(mFilling);
    connect(mFilling, &FillingWidget::modified, this, &SheetColorMainWidget::onModifyFillCaracteristics);
    // The list names the common base type because the boxes are of different classes, from which
    // no single element type could be deduced. The filling widget stays out of the loop since its
    // signal goes to another slot.
    for (GroupBoxExpandableInspector *box : std::initializer_list<GroupBoxExpandableInspector *>{
             mBorder, mBlur, mCorner, mShadow, mOpacity, mFilters, mParallax}) {
        layout->addWidget(box);
        connect(box, &GroupBoxExpandableInspector::modified, this, &SheetColorMainWidget::onModifyElement);
    }
    finishLayout();
}

void SheetColorMainWidget::loadFromSelection(const SelectionChangeObject &selection)
{
    Q_UNUSED(selection)
    DataItemBase *data = editedDataItem();
    if (auto *zone = dynamic_cast<DataItemColor *>(data)) {
        // The pages of the previous selection are dropped first; without this they would pile up
        // each time another item is selected.
        mFilling->clearEntries();
        mFilling->addUniColorPage(&zone->uniColor());
        mFilling->addGradientPage(&zone->gradient());
        mFilling->addImagePage(&zone->image(), zone->doubleDensityPointer());
        // The pages are handed over before the fill type that chooses among them. All of these
        // calls pass pointers to the item's own members, not copies.
        mFilling->bindFillType(zone->fillTypePointer());
        mOpacity->bindProperty(&zone->opacity());
        mBlur->bindProperty(&zone->blur());
        mShadow->bindProperty(&zone->shadow());
        mBorder->bindProperty(&zone->border());
        mCorner->bindProperty(&zone->corner());
        mFilters->bindProperty(&zone->filters());
        mParallax->bindProperty(&zone->parallax());
        // Comes after the binding, since binding alone does not take the fill type into account.
        showParallaxFor(zone);
    } else if (auto *text = dynamic_cast<DataItemSmartText *>(data)) {
        mFilling->clearEntries();
        mFilling->addUniColorPage(&text->uniColor());
        mFilling->addGradientPage(&text->gradient());
        mFilling->bindFillType(text->fillTypePointer());
        // The smart text gets no binding for these four, so they are hidden rather than left on
        // show for another item's properties.
        for (QWidget *box : std::initializer_list<QWidget *>{mOpacity, mBlur, mFilters, mParallax})
            box->hide();
        mShadow->bindProperty(&text->shadow());
        mBorder->bindProperty(&text->border());
        mCorner->bindProperty(&text->radius());
    }
}

void SheetColorMainWidget::showParallaxFor(const DataItemColor *zone)
{
    // Reads the type from the zone itself and not from the widget, so it gives the same answer on
    // loading and after an edit.
    if (zone->fillType() != DataItemColor::FillType::Image) {
        mParallax->hide();
        return;
    }
    mParallax->show();
    mParallax->updateGeometry();
    mParallax->repaint();
}

void SheetColorMainWidget::onModifyFillCaracteristics()
{
    // For a smart text the cast gives null, the parallax box stays hidden and only the change is
    // passed on.
    if (auto *zone = dynamic_cast<DataItemColor *>(editedDataItem()))
        showParallaxFor(zone);
    onModifyElement();
}

/*
 * Draws a check input's empty box in the editor from the associated form's check style. It goes
 * from the scene item to its input, then through the current page to the form, and paints nothing
 * if a link is missing or the style has no custom colours. The early return comes before save(),
 * so save() and restore() stay paired.
 */
#include "RendererBaseCheck.h"

#include "ComponentItems/Forms/DataItemForm.h"
#include "ComponentItems/Forms/DataItemFormV2_BaseCheck.h"
#include "EditorPixel/PageItem.h"
#include "EditorPixel/RendererContext.h"
#include "ManagerCurrentPage/ManagerCurrentPage.h"
#include "Project/BasePage.h"

#include <QPainter>

namespace {

const int KNOB_SIZE = 15;
const int CHECK_BOX_RADIUS = 5;

} // namespace

void RendererBaseCheck::render(QPainter *painter, RendererContext *context)
{
    PageItem *item = context->pageItem();
    auto *input = item ? dynamic_cast<DataItemFormV2_BaseCheck *>(item->data()) : nullptr;
    BasePage *page = ManagerCurrentPage::instance()->currentPage();
    const DataItemForm *form = input && page ? input->findAssociatedForm(page) : nullptr;
    if (!form || !form->inputStyles().checkStyle().hasCustomColors())
        return;
    const CommonForm_Check_StyleDatas &style = form->inputStyles().checkStyle();

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF rect = item->rect();
    QRectF box(QPointF(), input->boxSize());
    // Centring first sets the vertical position; moveLeft() then changes just the horizontal one.
    box.moveCenter(rect.center());
    box.moveLeft(rect.left());
    QPen pen(style.secondaryColor().color());
    // Width 0 is a cosmetic pen: one pixel wide at any zoom.
    pen.setWidth(0);
    painter->setPen(pen);
    painter->setBrush(style.backgroundColor().color());
    switch (input->checkKind()) {
    case DataItemFormV2_BaseCheck::CheckKind::Switch: {
        // A radius of half the height makes the ends semicircles.
        painter->drawRoundedRect(box, box.height() * 0.5, box.height() * 0.5);
        QRectF knob(QPointF(), QSizeF(KNOB_SIZE, KNOB_SIZE));
        knob.moveCenter(box.center());
        // The same gap is left beside the knob as above it: a box 21 high gives (21 - 15) * 0.5 =
        // 3.
        knob.moveLeft(box.left() + (box.height() - KNOB_SIZE) * 0.5);
        painter->setBrush(style.secondaryColor().color());
        painter->drawEllipse(knob);
        break;
    }
    case DataItemFormV2_BaseCheck::CheckKind::Radio:
        painter->drawEllipse(box);
        break;
    case DataItemFormV2_BaseCheck::CheckKind::CheckBox:
        painter->drawRoundedRect(box, CHECK_BOX_RADIUS, CHECK_BOX_RADIUS);
        break;
    }
    painter->restore();
}

#include "AnchorItem.h"

#include "DataWebAnchor.h"
#include "EditorPixel/HandleDisc.h"
#include "EditorPixel/Scene.h"
#include "EditorPixel/Undo/EditorUndoRedoStack.h"
#include "EditorPixel/Undo/MoveCommand.h"
#include "ImageUtils.h"
#include "Project/PageSceneContext.h"

#include <QCursor>
#include <QPainter>
#include <QtMath>

namespace {

const QString ICON = QStringLiteral(":/Scene/WebAnchor/anchor_icon.png");
const int ICON_SIDE = 20;

QPixmap iconPicture(const QColor &color)
{
    const QPixmap picture(ICON);
    return ImageUtils::colorize(
        picture.scaled(ICON_SIDE, ICON_SIDE, Qt::KeepAspectRatio, Qt::SmoothTransformation), color);
}

} // namespace

AnchorItem::AnchorItem()
    : mIcon(iconPicture(QColor(QStringLiteral("#eeeeee"))))
    , mSelectedIcon(iconPicture(QColor(QStringLiteral("#ffffff"))))
{
    setZValue(1000000);
    setFlags(ItemIgnoresTransformations | ItemIsMovable | ItemIsSelectable | ItemSendsGeometryChanges |
             ItemSendsScenePositionChanges);
    setCursor(Qt::PointingHandCursor);
    setPen(Qt::NoPen);
}

DataWebAnchor *AnchorItem::anchor() const
{
    return dynamic_cast<DataWebAnchor *>(data());
}

DataResponsiveVerticalComp *AnchorItem::verticalRecord(const ScreenResponsive &screen) const
{
    DataWebAnchor *webAnchor = anchor();
    if (!webAnchor)
        return nullptr;
    return webAnchor->verticalData(ScreenKey(screen.isValid() ? screen : pageContext().screenKey().screen()));
}

QPointF AnchorItem::constrainedCentre(const QPointF &proposed, double pageTop, double pageBottom)
{
    return QPointF(MARGIN_X, qBound(pageTop, proposed.y(), pageBottom));
}

void AnchorItem::placeMarker()
{
    Scene *scene = editorScene();
    DataResponsiveVerticalComp *record = verticalRecord();
    if (!scene || !record)
        return;
    setPosSilently(scene->mapFromPage(QPointF(MARGIN_X, record->verticalPos())));
    setCentredRectSilently(QRectF(0, 0, SIDE, SIDE));
}

void AnchorItem::updateOnViewChange()
{
    placeMarker();
}

QRectF AnchorItem::boundingRectAt(const QPointF &position) const
{
    return QRectF(position.x() - SIDE / 2.0, position.y() - SIDE / 2.0, SIDE, SIDE);
}

void AnchorItem::addToScene(const PageSceneContext &context)
{
    Scene *scene = Scene::sceneOf(context);
    setProgrammaticChange(true);
    scene->addItem(this);
    placeMarker();
    // An anchor of a template layer is only shown from a page.
    if (!belongsToCurrentPage()) {
        setFlag(ItemIsMovable, false);
        setFlag(ItemIsSelectable, false);
        setFlag(ItemSendsGeometryChanges, false);
        setFlag(ItemSendsScenePositionChanges, false);
    }
    setProgrammaticChange(false);
}

void AnchorItem::storeGeometry()
{
    Scene *scene = editorScene();
    DataResponsiveVerticalComp *record = verticalRecord();
    if (scene && record)
        record->setVerticalPos(qFloor(scene->mapToPage(pos()).y() + 0.5));
}

void AnchorItem::loadGeometry()
{
    placeMarker();
}

QVariant AnchorItem::itemChange(GraphicsItemChange change, const QVariant &value)
{
    Scene *scene = editorScene();
    if (!scene || scene->isLoadingPage() || isProgrammaticChange())
        return GraphicsItemEditor::itemChange(change, value);
    if (change == ItemSelectedChange) {
        setZValue(value.toBool() ? 1010 : 1000);
    } else if (change == ItemPositionChange) {
        mPositionBefore = scene->mapToPage(pos());
        const QRectF page = scene->pageSize().rect();
        return scene->mapFromPage(
            constrainedCentre(scene->mapToPage(value.toPointF()), page.top(), page.bottom()));
    } else if (change == ItemPositionHasChanged) {
        scene->undoStack()->push(new MoveCommand(scene, uid(), mPositionBefore, scene->mapToPage(pos())));
        scene->updateMagneticStaticLines();
        scene->update();
        return value;
    }
    return GraphicsItemEditor::itemChange(change, value);
}

void AnchorItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->save();
    painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const QRectF r = rect();
    QColor color(isSelected() ? QStringLiteral("#4dc4ff") : QStringLiteral("#2980b9"));
    if (!belongsToCurrentPage())
        color.setAlphaF(0.4);
    HandleDisc::paint(painter, r, color, true);
    const QPixmap &icon = isSelected() ? mSelectedIcon : mIcon;
    const QRectF iconRect(r.center().x() - ICON_SIDE / 2.0, r.center().y() - ICON_SIDE / 2.0, ICON_SIDE,
                          ICON_SIDE);
    const QSizeF shown = QSizeF(icon.size()).scaled(iconRect.size(), Qt::KeepAspectRatio);
    painter->drawPixmap(QRectF(iconRect.center() - QPointF(shown.width() / 2, shown.height() / 2), shown),
                        icon, QRectF(icon.rect()));
    painter->restore();
}

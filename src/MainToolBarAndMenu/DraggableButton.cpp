#include "DraggableButton.h"

#include "ApplicationUtils.h"
#include "DatasMultiPart/ComponentDescriptor.h"
#include "DatasMultiPart/DataItemBase.h"
#include "DatasMultiPart/LangKey.h"
#include "DragDrop/DragContainerObject.h"
#include "DragDrop/MimeTypes.h"
#include "EditorPixel/GraphicsItemEditor.h"
#include "GeneralGui/EditorUiStyle.h"
#include "PopupMenu.h"

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QToolBar>

#include <cmath>
#include <memory>

DraggableButton::DraggableButton(QWidget *parent, int buttonKind)
    : ButtonTvo(parent, buttonKind), mIconSource(this), mDragSource(parent)
{
    connect(this, &QAbstractButton::clicked, this, &DraggableButton::onClick);
}

void DraggableButton::setDragData(const QString &mimeType, const QByteArray &data)
{
    mMimeType = mimeType;
    mData = data;
}

void DraggableButton::setComponentData(Serializable *object)
{
    DragContainerObject container;
    container.append(object);
    setDragData(MimeTypes::items(), container.toString().toUtf8());
}

bool DraggableButton::applyToolbarPreset(const ComponentDescriptor &descriptor)
{
    QWidget *parent = parentWidget();
    if (!qobject_cast<QToolBar *>(parent) && !qobject_cast<PopupMenu *>(parent))
        return false;
    EditorUiStyle::styleToolbarButton(this, descriptor);
    return true;
}

QByteArray DraggableButton::payload() const
{
    DragContainerObject container;
    if (!container.fromString(QString::fromUtf8(mData)) || container.count() == 0)
        return mData;
    auto *component = dynamic_cast<DataItemBase *>(container.first());
    if (!component)
        return mData;
    LangKey key;
    key.setCurrentLanguage();
    const QByteArray content = component->defaultContent(key);
    if (content.isEmpty())
        return mData;
    std::unique_ptr<Serializable> object(Serializable::newInstanceFromString(QString::fromUtf8(content)));
    auto *fresh = dynamic_cast<DataItemBase *>(object.get());
    if (!fresh)
        return mData;
    prepareFreshComponent(fresh);
    DragContainerObject freshContainer;
    freshContainer.append(object.release());
    return freshContainer.toString().toUtf8();
}

QString DraggableButton::componentLabel() const
{
    DragContainerObject container;
    if (container.fromString(QString::fromUtf8(mData)) && container.count() > 0) {
        if (auto *item = dynamic_cast<DataSerializableItem *>(container.first()))
            return item->descriptor().name;
    }
    return QStringLiteral("???");
}

QPixmap DraggableButton::dragCursor(const QIcon &icon, qreal ratio)
{
    const int side = int(std::lround(40 * ratio));
    QPixmap cursor(side, side);
    cursor.fill(Qt::transparent);
    const QPixmap picture = icon.pixmap(QSize(50, 50), QIcon::Normal, QIcon::Off);
    if (!picture.isNull()) {
        QPainter painter(&cursor);
        painter.setRenderHints(QPainter::SmoothPixmapTransform | QPainter::Antialiasing);
        const int offset = int(std::lround(ratio * 0.85 * 20));
        const int size = int(std::lround(20 * ratio));
        painter.drawPixmap(QRect(offset, offset, size, size), picture);
    }
    return cursor;
}

bool DraggableButton::isShownOnPages(DataSerializableItem *object)
{
    return object && std::unique_ptr<GraphicsItemEditor>(object->createEditorItem());
}

void DraggableButton::onClick()
{
    emit dataClicked(payload());
}

void DraggableButton::mousePressEvent(QMouseEvent *event)
{
    ButtonTvo::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        mPressPos = event->pos();
}

void DraggableButton::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton) ||
        (event->pos() - mPressPos).manhattanLength() < QApplication::startDragDistance()) {
        QAbstractButton::mouseMoveEvent(event);
        return;
    }
    const bool emitFinished = mEmitDragFinished;
    emit dragEnter();
    // The press started a drag, not a click: the release must not click.
    setDown(false);
    // A drop may select what it adds, and the inspector then deletes the tab
    // holding this button while the drag still runs: the drag belongs to the
    // application, and the button is not touched once it is gone.
    const QPointer<DraggableButton> self(this);
    auto *drag = new QDrag(qApp);
    auto *mime = new QMimeData();
    const QIcon icon = mIconSource ? mIconSource->icon() : QIcon();
    drag->setDragCursor(
        dragCursor(icon, ApplicationUtils::devicePixelRatio(qobject_cast<QWidget *>(mDragSource))),
        Qt::MoveAction);
    mime->setData(mMimeType, payload());
    drag->setMimeData(mime);
    drag->exec(Qt::MoveAction);
    if (self && emitFinished)
        emit dragFinished();
}

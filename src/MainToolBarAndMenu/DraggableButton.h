#pragma once

#include "GeneralGui/ButtonTvo.h"

#include <QByteArray>
#include <QPoint>
#include <QString>

class QAbstractButton;
class QIcon;
class QPixmap;
class DataItemBase;
class DataSerializableItem;
class Serializable;
struct ComponentDescriptor;

// A button that carries a serialized component (the XML of a
// DragContainerObject holding one). Dragged, it hands the component to the
// page's scene as a drop; clicked, it emits it (dataClicked), and the tool
// bar or the palette adds it near the top-left corner of the visible page.
// Each drag or click hands out a fresh payload: a component with default
// content gets it in the current language.
class DraggableButton : public ButtonTvo
{
    Q_OBJECT
public:
    // The ButtonTvo of the kind; the parent is also the drag's source.
    DraggableButton(QWidget *parent, int buttonKind);

    void setDragData(const QString &mimeType, const QByteArray &data);
    QByteArray dragData() const { return mData; }
    QString mimeType() const { return mMimeType; }
    // The object the drag comes from; the parent by default.
    void setDragSource(QObject *source) { mDragSource = source; }
    // Whose icon is drawn in the drag cursor; the button itself by default.
    void setIconSource(QAbstractButton *source) { mIconSource = source; }
    // Whether dragFinished is emitted after a drag (true by default).
    void setEmitDragFinished(bool emitFinished) { mEmitDragFinished = emitFinished; }

    // The data handed to a drag or a click: for a component with default
    // content, that content in the current language; otherwise the data as
    // it is.
    QByteArray payload() const;
    // The name shown beside the button: the component's descriptor name,
    // or "???" when the data holds no component.
    QString componentLabel() const;

    // The picture under the pointer during a drag: the icon at a fifth of
    // the cursor's size, below and right of the pointer, for the given
    // device pixel ratio.
    static QPixmap dragCursor(const QIcon &icon, qreal ratio);
    // Whether the editing scene has an item to show the object: a palette
    // offers only what a page can show.
    static bool isShownOnPages(DataSerializableItem *object);

signals:
    void dragFinished();
    void dragEnter();
    void dataClicked(QByteArray xml);

public slots:
    void onClick();

protected:
    // Puts the object (taken, deleted before the call returns) into a
    // container whose XML becomes the button's data, in the components'
    // mime format.
    void setComponentData(Serializable *object);
    // On a tool bar or in a popup: the tool-bar look of the button's kind,
    // with the descriptor's icon.
    bool applyToolbarPreset(const ComponentDescriptor &descriptor);
    // Completes the component that a drag or a click hands out in place of
    // the data when it is made afresh from its kind's default content.
    virtual void prepareFreshComponent(DataItemBase *component) const { Q_UNUSED(component) }

    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    QString mMimeType;
    QPoint mPressPos;
    QByteArray mData;
    QAbstractButton *mIconSource;
    QObject *mDragSource;
    bool mEmitDragFinished = true;
};

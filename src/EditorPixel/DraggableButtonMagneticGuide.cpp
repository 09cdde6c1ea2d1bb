#include "DraggableButtonMagneticGuide.h"
#include "DatasMultiPart/ComponentDescriptor.h"

#include "DatasMultiPart/DataMagneticGuide.h"
#include "DragDrop/DragContainerObject.h"
#include "DragDrop/MimeTypes.h"
#include "GeneralGui/EditorUiStyle.h"
#include "PopupMenu.h"

#include <QToolBar>

DraggableButtonMagneticGuide::DraggableButtonMagneticGuide(QWidget *parent, int orientation,
                                                           DataMagneticGuide *guide, int buttonKind)
    : DraggableButton(parent, buttonKind)
{
    guide->setOrientation(orientation);
    guide->setGuidePosition(120);
    const ComponentDescriptor descriptor = guide->descriptor();
    DragContainerObject container;
    container.append(guide);
    setDragData(MimeTypes::items(), container.toString().toUtf8());
    setToolTip(QStringLiteral("DataMagneticGuide"));
    if (qobject_cast<QToolBar *>(parent) || qobject_cast<PopupMenu *>(parent)) {
        EditorUiStyle::styleToolbarButton(this, descriptor.icon);
        setToolTip(descriptor.name);
    }
}

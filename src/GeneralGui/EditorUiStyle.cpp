/*
 * Supplies the colours and button looks of the editor and fits controls into the inspector. The
 * button presets fill a ButtonStyle and apply it once; the tool-bar ones start from toolbarStyle,
 * which chooses by the button's kind, and then add the picture. The fitting of controls and
 * captions depends on isInsideInspector, which walks up the parents, so a control must have its
 * parent before it is styled.
 */
#include "EditorUiStyle.h"

#include "Button.h"
#include "DatasMultiPart/ComponentDescriptor.h"
#include "DatasMultiPart/LayerColorPalette.h"
#include "DrawUtils.h"
#include "GeneralGui/ButtonTvo.h"

#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QPixmap>
#include <QVBoxLayout>

namespace {

// Works on its own copy of the colour. Alpha runs from 0 to 1: 0.4 gives about 102 of 255.
QColor withAlpha(QColor color, double alpha)
{
    color.setAlphaF(alpha);
    return color;
}

// The container takes ownership of the layout passed in, so a new layout is needed for each
// separator. The equal stretches on both sides keep the line centred along the layout's direction.
QWidget *separatorLine(QWidget *parent, QBoxLayout *layout, const QSize &size)
{
    auto *container = new QWidget(parent);
    container->setLayout(layout);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *line = new QWidget(container);
    line->setFixedSize(size);
    line->setAutoFillBackground(true);
    line->setStyleSheet(QStringLiteral("background-color:#393838;"));
    layout->addStretch();
    layout->addWidget(line);
    layout->addStretch();
    return container;
}

} // namespace

QColor EditorUiStyle::color(int role)
{
    // The position in the list is the role, counted from 0, so an entry inserted in the middle
    // would shift the roles after it. Role 21, for example, is the second entry of the sixth row,
    // #bbbbbb. The list is built once, at the first call.
    static const QList<QColor> roles = {
        QColor("#2e2c2c"), QColor("#484646"), QColor("#bbbbbb"), QColor("#626161"),
        QColor("#626161"), QColor(Qt::white), QColor("#626161"), withAlpha(QColor("#4d4b4b"), 0.4),
        QColor("#4d4b4b"), QColor("#bbbbbb"), QColor("#ffffff"), QColor("#575555"),
        QColor("#4d4c4c"), QColor("#ffffff"), QColor("#373535"), QColor("#4d4c4c"),
        QColor("#ececec"), QColor("#ffffff"), QColor("#ffffff"), QColor("#e67e22"),
        QColor("#484646"), QColor("#bbbbbb"), QColor("#989595"), QColor("#ffffff"),
        QColor("#2e2c2c"), QColor("#ffffff"), QColor("#807b7b"), QColor("#ffffff"),
        QColor("#989595"), QColor("#676464"), QColor("#484646"), QColor("#393838"),
        QColor("#bbbbbb"), QColor(Qt::white), QColor("#ffffff"),
    };
    return role >= 0 && role < roles.size() ? roles.at(role) : QColor();
}

QList<QColor> EditorUiStyle::standardColors()
{
    return layerColorPalette();
}

QPixmap EditorUiStyle::colorSwatch(const QColor &color)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(color);
    return pixmap;
}

void EditorUiStyle::styleCaption(QWidget *owner, QWidget *caption)
{
    if (isInsideInspector(owner))
        DrawUtils::setWidgetColorText(caption, color(21));
}

bool EditorUiStyle::isInsideInspector(QWidget *widget)
{
    // The search starts at the parent, so the widget itself is not tested, and a null widget gives
    // false.
    for (QWidget *w = widget ? widget->parentWidget() : nullptr; w; w = w->parentWidget()) {
        // By name: the inspector lives in a subsystem above this one. A
        // property tab builds its controls before the inspector holds it,
        // and it is never shown anywhere else.
        if (w->inherits("InspectorEditor") || w->inherits("SheetWidget"))
            return true;
        // A dialog opened from the inspector can have it among its parents; stopping here keeps
        // the dialog's controls out of the inspector's look.
        if (qobject_cast<QDialog *>(w))
            return false;
    }
    return false;
}

void EditorUiStyle::applyControlStyle(QWidget *widget)
{
    // In the inspector a control keeps between 90 and 220 pixels of width and takes no focus by
    // click or Tab. A caller that wants another focus policy must set it after this call.
    if (isInsideInspector(widget)) {
        widget->setFocusPolicy(Qt::NoFocus);
        widget->setMaximumWidth(220);
        widget->setMinimumWidth(90);
    }
    widget->setPalette(QApplication::palette());
}

void EditorUiStyle::setSmallWidgetSize(QWidget *widget)
{
    if (!widget)
        return;
    // The attribute has an effect on macOS only.
    widget->setAttribute(Qt::WA_MacSmallSize);
    // Setting the font again makes the size attribute take effect.
    widget->setFont(QFont(widget->font()));
}

QWidget *EditorUiStyle::separator(QWidget *parent, int orientation)
{
    if (orientation == 1)
        return separatorLine(parent, new QVBoxLayout, QSize(1, 30));
    return separatorLine(parent, new QHBoxLayout, QSize(30, 1));
}

void EditorUiStyle::styleTextToolbarButton(Button *button)
{
    // The button's data names its picture and must be set beforehand: data "bold" gives
    // ":/text_editor_toolbar/bold.png".
    ButtonStyle style;
    style.setIconPath(QStringLiteral(":/text_editor_toolbar/") + button->data().toString() +
                      QStringLiteral(".png"));
    style.backgroundColor = QColor("#989595");
    style.backgroundHoverColor = QColor("#2e2c2c");
    style.backgroundPressedColor = style.backgroundHoverColor;
    style.textColor = QColor("#ffffff");
    button->setFixedSize(25, 25);
    button->applyStyle(style);
}

void EditorUiStyle::styleTransparentIconButton(Button *button, const QString &iconPath)
{
    ButtonStyle style;
    style.textColor = QColor("#989595");
    style.backgroundColor = QColor(Qt::transparent);
    style.backgroundPressedColor = QColor(Qt::transparent);
    style.setIconPath(iconPath);
    button->applyStyle(style);
}

ButtonStyle EditorUiStyle::toolbarStyle(Button *button)
{
    ButtonStyle style;
    style.backgroundColor = color(1);
    style.textColor = color(5);
    style.backgroundPressedColor = color(4);
    // A button that is not a ButtonTvo counts as -1 and, like kind 4, keeps the three colours set
    // above. The other kinds override only what they name: kind 0 becomes transparent with text in
    // role 32, but keeps role 4 as its pressed background.
    const ButtonTvo *tvo = qobject_cast<ButtonTvo *>(button);
    switch (tvo ? tvo->kind() : -1) {
    case 0:
    case 1:
        style.backgroundColor = QColor(Qt::transparent);
        style.textHoverColor = color(33);
        style.textColor = color(32);
        break;
    case 2:
        style.textHoverColor = color(33);
        style.textColor = color(33);
        style.backgroundColor = withAlpha(QColor(Qt::lightGray), 0.6);
        break;
    case 3:
        style.backgroundColor = QColor(Qt::transparent);
        style.textColor = QColor(Qt::black);
        style.textHoverColor = QColor("#01a8d9");
        break;
    case 5:
        style.backgroundHoverColor = QColor(Qt::transparent);
        style.backgroundPressedColor = QColor(Qt::transparent);
        style.backgroundColor = QColor(Qt::transparent);
        // Role 27 is white: 80 percent opaque at rest, fully opaque under the mouse.
        style.textColor = withAlpha(color(27), 0.8);
        style.textHoverColor = color(27);
        style.borderColor = color(28);
        break;
    case 6:
        style.backgroundColor = QColor(Qt::lightGray);
        style.textColor = QColor(Qt::black);
        style.textHoverColor = QColor("#01a8d9");
        break;
    default:
        break;
    }
    return style;
}

void EditorUiStyle::styleToolbarButton(Button *button, const QString &iconPath)
{
    ButtonStyle style = toolbarStyle(button);
    style.setIconPath(iconPath);
    button->applyStyle(style);
}

void EditorUiStyle::styleToolbarButton(Button *button, const ComponentDescriptor &descriptor)
{
    styleToolbarButton(button, descriptor.icon);
}

void EditorUiStyle::styleToolbarButtonPixmap(Button *button, const QPixmap &pixmap)
{
    ButtonStyle style = toolbarStyle(button);
    style.setPixmap(pixmap);
    button->applyStyle(style);
}

/*
 * Shows one text style as a menu row: a sample drawn by a web view, an edit button and, unless it
 * is the default style, a remove button. The row holds its own copy of the style and changes
 * nothing in the project; clicks leave as signals for the menu to handle. Its background depends
 * on the selected, hovered and flash states, and whatever changes one of them calls update so that
 * paintEvent picks the colour again.
 */
#include "MenuTextStyleWidgetItem.h"

#include "Button.h"
#include "ColorUtils.h"
#include "Project/Screens/ScreenRespManager.h"
#include "WebView.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QUrl>
#include <QVariantAnimation>

namespace {

Button *rowButton(const QString &iconPath, QWidget *parent)
{
    auto *button = new Button(parent);
    button->applyStyle(MenuTextStyleWidgetItem::menuButtonStyle(iconPath));
    button->setFixedSize(30, 30);
    return button;
}

} // namespace

MenuTextStyleWidgetItem::MenuTextStyleWidgetItem(const FormatBlocStyle &style, QWidget *parent)
    : QWidget(parent), mStyle(style)
{
    setFixedHeight(60);
    setAttribute(Qt::WA_Hover, true);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    mSampleView = new WebView(this);
    mSampleView->enableTransparency();
    // Without this the web view would take the clicks on the sample and mousePressEvent would not
    // see them.
    mSampleView->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    ScreenResponsive screen;
    if (ScreenRespManager *screens = ScreenRespManager::instance())
        screen = screens->current();
    // The page is made once, from the screen current at this moment; a later change of the style
    // shows only in a newly built row.
    mSampleView->setHtml(samplePage(mStyle, screen), QUrl());
    layout->addWidget(mSampleView);

    mEditButton = rowButton(QStringLiteral(":/text_editor_toolbar/menu_styles/edit_name.png"), this);
    connect(mEditButton, &QPushButton::clicked, this, &MenuTextStyleWidgetItem::editStyle);
    layout->addWidget(mEditButton);
    // Leaves the user no way to ask for the default style's removal from its row.
    if (!mStyle.isDefault()) {
        mRemoveButton = rowButton(QStringLiteral(":/text_editor_toolbar/menu_styles/remove_style.png"), this);
        connect(mRemoveButton, &QPushButton::clicked, this, &MenuTextStyleWidgetItem::removeStyle);
        layout->addWidget(mRemoveButton);
    }
}

void MenuTextStyleWidgetItem::setSelected(bool selected)
{
    mSelected = selected;
    update();
}

void MenuTextStyleWidgetItem::flash()
{
    mFlashColor = QColor(Qt::blue);
    // The flash colour's opacity falls evenly from 1 to 0 in 250 ms, so it is about 0.5 after 125
    // ms.
    auto *animation = new QVariantAnimation(this);
    animation->setDuration(250);
    animation->setStartValue(1.0);
    animation->setEndValue(0.0);
    connect(animation, &QVariantAnimation::valueChanged, this,
            &MenuTextStyleWidgetItem::onAnimationValueChange);
    // The animation frees itself at its end; if the row is deleted earlier, it goes with the row
    // as its child.
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

QString MenuTextStyleWidgetItem::samplePage(const FormatBlocStyle &style, const ScreenResponsive &screen)
{
    // The style's CSS comes from the format's writer alone, which never
    // writes a character that could leave the attribute; the label is text.
    const QString css = QStringLiteral("height:100%;overflow:hidden;padding:0px;background-color:") +
                        ColorUtils::colorToCss(QColor(0, 0, 0, 0)) + QLatin1Char(';') +
                        style.textFormat().value(screen).toCssString();
    // The arg call applies only to the div's literal and fills both places in one pass, so a label
    // containing %1 is shown as typed. Escaping turns a label A<B into A&lt;B, which the page
    // displays as text.
    return QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"UTF-8\">") + QStringLiteral("<style>") +
           QStringLiteral("</style>") +
           QStringLiteral("</head><body "
                          "style='overflow:hidden;padding:0px;margin:0px;background-color:transparent;'>") +
           QStringLiteral("<div id='mainDiv' contenteditable=false style=\"%1\">%2</div>")
               .arg(css, style.label().toHtmlEscaped()) +
           QStringLiteral("</body></html>");
}

ButtonStyle MenuTextStyleWidgetItem::menuButtonStyle(const QString &iconPath)
{
    ButtonStyle style(Qt::transparent, Qt::transparent, Qt::transparent, Qt::black);
    style.setIconPath(iconPath);
    return style;
}

void MenuTextStyleWidgetItem::onAnimationValueChange(QVariant val)
{
    // Clamped because setAlphaF accepts only values from 0 to 1.
    mFlashColor.setAlphaF(qBound(0.0, val.toDouble(), 1.0));
    update();
}

void MenuTextStyleWidgetItem::editStyle()
{
    // The class name identifies the style to the receiver; the label is only what the user reads.
    emit requestEditNameStyle(mStyle.cssClassName());
}

void MenuTextStyleWidgetItem::removeStyle()
{
    emit requestRemoveStyle(mStyle.cssClassName());
}

void MenuTextStyleWidgetItem::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    // Selection wins over hovering, and hovering over the flash, so a flash is visible only on a
    // row in neither state. Once the animation has ended its colour is fully transparent and
    // paints nothing.
    QColor fill = mFlashColor;
    if (mSelected) {
        fill = QColor(QStringLiteral("#0069d9"));
    } else if (mHovered) {
        fill = QColor(QStringLiteral("#0069d9"));
        fill.setAlphaF(0.05);
    }
    painter.fillRect(rect(), fill);
}

void MenuTextStyleWidgetItem::enterEvent(QEvent *event)
{
    QWidget::enterEvent(event);
    mHovered = true;
    update();
}

void MenuTextStyleWidgetItem::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    mHovered = false;
    update();
}

void MenuTextStyleWidgetItem::mousePressEvent(QMouseEvent *event)
{
    // Accepting keeps the press from going on to the menu behind the row. The style is chosen on
    // the press, with whichever mouse button; the edit and remove buttons take their own presses,
    // so using them does not choose it.
    event->accept();
    emit styleSelected(mStyle);
}

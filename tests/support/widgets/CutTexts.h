#pragma once

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QToolButton>
#include <QWidget>

// The texts of a shown widget tree that the user cannot read whole: a label,
// button, check box, group box title or list entry whose text needs more room
// than its widget has, or whose widget reaches past what its ancestors show
// of it (a column narrower than its content, a row higher than its cell).
// What a scroll area can scroll into view is shown; a scroll bar that is
// always off shows nothing more in its direction.
namespace CutTexts {

// The part of the widget its ancestors up to the root show, in the widget's
// coordinates. Past a scroll area that scrolls down, the user scrolls the
// widget into view: nothing clips it from above or below any more. A text
// to scroll sideways is cut: a line is read whole.
inline QRect shownRect(const QWidget *widget, const QWidget *root)
{
    QRect shown = widget->rect();
    QPoint offset;
    bool clipsDown = true;
    const QWidget *child = widget;
    for (const QWidget *ancestor = widget->parentWidget(); ancestor && child != root;
         ancestor = ancestor->parentWidget()) {
        offset += child->pos();
        const auto *area = qobject_cast<const QAbstractScrollArea *>(ancestor->parentWidget());
        if (area && area->viewport() == ancestor)
            clipsDown = clipsDown && area->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff;
        QRect clip = ancestor->rect().translated(-offset);
        if (!clipsDown) {
            clip.setTop(shown.top());
            clip.setBottom(shown.bottom());
        }
        shown &= clip;
        child = ancestor;
    }
    return shown;
}

// A button's text without its shortcut marks.
inline QString shownButtonText(const QAbstractButton *button)
{
    QString text = button->text();
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

// The room the widget's text needs, or an invalid size for a widget without
// a text to read.
inline QSize neededSize(const QWidget *widget)
{
    const auto *label = qobject_cast<const QLabel *>(widget);
    const auto *button = qobject_cast<const QAbstractButton *>(widget);
    const QString text = label ? label->text() : button ? shownButtonText(button) : QString();
    if ((label || button) && text.isEmpty())
        return QSize();
    // A wrapped text needs room for its longest word and, at the widget's
    // width, the height of all its lines.
    if ((label || button) && widget->hasHeightForWidth())
        return QSize(widget->minimumSizeHint().width(), widget->heightForWidth(widget->width()));
    if (label)
        return label->minimumSizeHint();
    // A push or tool button frames its icon and text in a style's margins,
    // which may take more than the text needs.
    if (qobject_cast<const QPushButton *>(widget) || qobject_cast<const QToolButton *>(widget)) {
        const QFontMetrics metrics = button->fontMetrics();
        const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
        const QMargins margins = button->contentsMargins();
        return QSize(metrics.horizontalAdvance(text) + icon + margins.left() + margins.right(),
                     metrics.height());
    }
    // A check box, radio button or switch: its indicator, spacing and text
    // on one line.
    if (button)
        return button->sizeHint();
    if (const auto *group = qobject_cast<const QGroupBox *>(widget)) {
        if (group->title().isEmpty())
            return QSize();
        // The title, with the check box of a checkable group, beside the frame.
        const QFontMetrics metrics = group->fontMetrics();
        int width = metrics.horizontalAdvance(group->title());
        if (group->isCheckable())
            width += group->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, group) +
                     group->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, group);
        return QSize(width, metrics.height());
    }
    if (const auto *combo = qobject_cast<const QComboBox *>(widget)) {
        if (combo->isEditable() || combo->currentText().isEmpty())
            return QSize();
        // The current entry's text and icon inside the combo's text field.
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = false;
        option.frame = combo->hasFrame();
        option.subControls = QStyle::SC_All;
        const QRect field =
            combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
        const QIcon icon = combo->itemIcon(combo->currentIndex());
        const int needed = combo->fontMetrics().horizontalAdvance(combo->currentText()) +
                           (icon.isNull() ? 0 : combo->iconSize().width() + 4) + 2;
        return QSize(combo->width() - field.width() + needed, 0);
    }
    return QSize();
}

// One line per text of the root's shown widgets that is cut: its class, its
// text, the room it needs and the room it is shown in.
inline QStringList cutTexts(const QWidget *root)
{
    QStringList cut;
    const QList<QWidget *> widgets = root->findChildren<QWidget *>();
    for (const QWidget *widget : widgets) {
        if (!widget->isVisibleTo(root))
            continue;
        const QSize needed = neededSize(widget);
        if (!needed.isValid())
            continue;
        const QRect shown = shownRect(widget, root);
        if (needed.width() <= widget->width() && needed.height() <= widget->height() &&
            shown == widget->rect())
            continue;
        QString text = widget->property("text").toString();
        if (const auto *group = qobject_cast<const QGroupBox *>(widget))
            text = group->title();
        else if (const auto *combo = qobject_cast<const QComboBox *>(widget))
            text = combo->currentText();
        cut << QStringLiteral("%1 \"%2\": needs %3 x %4, shown %5 x %6 of %7 x %8")
                   .arg(QLatin1String(widget->metaObject()->className()), text.simplified().left(80))
                   .arg(needed.width())
                   .arg(needed.height())
                   .arg(shown.width())
                   .arg(shown.height())
                   .arg(widget->width())
                   .arg(widget->height());
    }
    return cut;
}

} // namespace CutTexts

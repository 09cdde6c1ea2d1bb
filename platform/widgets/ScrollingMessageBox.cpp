/*
 * Stands in for a QMessageBox when a text is too tall. isTooTall() measures the text, and the
 * dialog puts the same kind of label in a scroll area above a row of buttons. A click ends the
 * dialog with the button's value as its result; Escape or closing the window goes through reject()
 * to the button that escapeButton() picks. Sizes come from the screen of the parent, or from the
 * primary one without a parent.
 */
#include "ScrollingMessageBox.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>

#include <memory>

namespace {

QLabel *messageLabel(const QString &text, Qt::TextFormat format)
{
    // Created without a parent: setWidget() takes ownership in the dialog, and isTooTall() holds
    // it in a unique_ptr.
    auto *label = new QLabel;
    label->setTextFormat(format);
    label->setText(text);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

} // namespace

ScrollingMessageBox::ScrollingMessageBox(QMessageBox::Icon icon, const QString &title, const QString &text,
                                         Qt::TextFormat format, QMessageBox::StandardButtons buttons,
                                         QMessageBox::StandardButton defaultButton, QWidget *parent)
    : QDialog(parent)
    , mScrollArea(new QScrollArea(this))
    , mButtons(new QDialogButtonBox(QDialogButtonBox::StandardButtons(int(buttons)), this))
{
    setWindowTitle(title);
    auto *iconLabel = new QLabel(this);
    iconLabel->setPixmap(QMessageBox::standardIcon(icon));

    QLabel *label = messageLabel(text, format);
    // As a message box shows its text: links open, the text can be selected.
    label->setOpenExternalLinks(true);
    label->setTextInteractionFlags(Qt::TextInteractionFlags(
        style()->styleHint(QStyle::SH_MessageBox_TextInteractionFlags, nullptr, this)));
    mScrollArea->setWidget(label);
    mScrollArea->setWidgetResizable(true);
    mScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    // The text as wide as its longest line, up to two thirds of the screen,
    // and as high as the screen leaves room for.
    const QScreen *screen = screenOf(parent);
    // Without wrapping, the size hint is as wide as the longest line. Wrapping must be on again
    // before heightForWidth() is asked.
    label->setWordWrap(false);
    // On a screen 1920 pixels wide two thirds are 1280, so the cap of 1000 applies.
    const int width =
        qMin(label->sizeHint().width(), qMin(screen->availableGeometry().width() * 2 / 3, 1000));
    label->setWordWrap(true);
    const int frame = 2 * mScrollArea->frameWidth();
    // Room for the scroll bar is added so that the text keeps the width its height was measured
    // for.
    mScrollArea->setMinimumSize(width + mScrollArea->verticalScrollBar()->sizeHint().width() + frame,
                                qMin(label->heightForWidth(width), textHeightLimit(screen)) + frame);

    auto *layout = new QGridLayout(this);
    layout->addWidget(iconLabel, 0, 0, Qt::AlignTop);
    layout->addWidget(mScrollArea, 0, 1);
    layout->addWidget(mButtons, 1, 0, 1, 2);
    layout->setRowStretch(0, 1);
    layout->setColumnStretch(1, 1);

    connect(mButtons, &QDialogButtonBox::clicked, this,
            [this](QAbstractButton *button) { done(mButtons->standardButton(button)); });
    const QList<QAbstractButton *> all = mButtons->buttons();
    // NoButton matches no button, and the first one in the list then becomes the default.
    QAbstractButton *chosen = mButtons->button(QDialogButtonBox::StandardButton(int(defaultButton)));
    if (auto *push = qobject_cast<QPushButton *>(chosen ? chosen : all.value(0))) {
        push->setDefault(true);
        push->setFocus();
    }
}

bool ScrollingMessageBox::isTooTall(const QString &text, Qt::TextFormat format, const QWidget *widget)
{
    const QScreen *screen = screenOf(widget);
    const std::unique_ptr<QLabel> label(messageLabel(text, format));
    // A message box wraps a long text at about half the screen's width, 500
    // pixels at most.
    const int width = qMin(screen->availableGeometry().width() / 2, 500);
    return label->heightForWidth(width) > textHeightLimit(screen);
}

void ScrollingMessageBox::reject()
{
    // With no escape button the call does nothing, and the dialog stays open until a button is
    // clicked.
    const QMessageBox::StandardButton escape = escapeButton();
    if (escape != QMessageBox::NoButton)
        done(escape);
}

QScreen *ScrollingMessageBox::screenOf(const QWidget *widget)
{
    QScreen *screen = widget ? widget->screen() : nullptr;
    return screen ? screen : QGuiApplication::primaryScreen();
}

int ScrollingMessageBox::textHeightLimit(const QScreen *screen)
{
    // 1080 pixels available give 720. The constructor and isTooTall() share this limit, which
    // leaves the rest of the height for the buttons and margins.
    return screen->availableGeometry().height() * 2 / 3;
}

QMessageBox::StandardButton ScrollingMessageBox::escapeButton() const
{
    // Cancel comes first, then a lone button, then No: Yes with No gives No, a single OK gives OK,
    // and Retry with Ignore gives NoButton.
    if (mButtons->button(QDialogButtonBox::Cancel))
        return QMessageBox::Cancel;
    const QList<QAbstractButton *> all = mButtons->buttons();
    if (all.size() == 1)
        return QMessageBox::StandardButton(int(mButtons->standardButton(all.first())));
    if (mButtons->button(QDialogButtonBox::No))
        return QMessageBox::No;
    return QMessageBox::NoButton;
}

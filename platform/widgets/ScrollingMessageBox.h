#pragma once

#include <QDialog>
#include <QMessageBox>

class QDialogButtonBox;
class QScrollArea;
class QScreen;

// The message box of a text too tall for the screen (a list of files with
// their reasons): the icon, the text in a scrolling area that leaves room on
// the screen for the rest, and the standard buttons under it, always within
// reach. exec() gives the button chosen (a QMessageBox::StandardButton);
// Escape and the window's close button give Cancel, else the only button,
// else No, as a message box does, and do nothing when there is none of them.
class ScrollingMessageBox : public QDialog
{
    Q_OBJECT

public:
    ScrollingMessageBox(QMessageBox::Icon icon, const QString &title, const QString &text,
                        Qt::TextFormat format, QMessageBox::StandardButtons buttons,
                        QMessageBox::StandardButton defaultButton, QWidget *parent);

    // Whether the text, wrapped about as a message box wraps it, is taller
    // than a message's text may be on the screen of the widget (the primary
    // screen without one).
    static bool isTooTall(const QString &text, Qt::TextFormat format, const QWidget *widget);

    QScrollArea *scrollArea() const { return mScrollArea; }
    QDialogButtonBox *buttonBox() const { return mButtons; }

public slots:
    void reject() override;

private:
    static QScreen *screenOf(const QWidget *widget);
    // At most this part of the screen's height goes to the text: the rest
    // holds the title bar, the buttons and the margins.
    static int textHeightLimit(const QScreen *screen);
    QMessageBox::StandardButton escapeButton() const;

    QScrollArea *mScrollArea;
    QDialogButtonBox *mButtons;
};

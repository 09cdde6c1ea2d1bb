#pragma once

#include "Button.h"

class QPixmap;

// The program's button. Its kind, fixed at construction, gives its size, its
// icon size and its tool-bar colours (EditorUiStyle):
// 0 and 4 50x50, 1 and 2 40x40, 3 50x30, 5 height 50, 6 height 25, other 50x30.
// Disabled, it is drawn faded: the light pictures of the tool bars look the
// same once greyed.
class ButtonTvo : public Button
{
    Q_OBJECT
public:
    ButtonTvo(QWidget *parent, int kind);

    int kind() const { return mKind; }
    // Gives the button the tool-bar look of its kind with the pixmap as picture.
    void setPixmapStyle(const QPixmap &pixmap);

protected:
    void changeEvent(QEvent *event) override;

private:
    int mKind = 0;
};

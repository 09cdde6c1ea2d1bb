#pragma once

#include <QWidget>

class Button;
class ImageButtonControl;
class SvgImageRef;

// The inspector's icon setting: the icon of the bound reference on a picture
// button (a click opens the icon chooser) and a button that removes it. The
// reference belongs to the component's data.
class SvgImageRefButton : public QWidget
{
    Q_OBJECT
public:
    explicit SvgImageRefButton(QWidget *parent = nullptr);

    // The widget's height and the picture button's side.
    void setButtonSize(int size);
    // Binds the reference and shows its icon; announces nothing.
    void setSvgImageRef(SvgImageRef *ref);

    ImageButtonControl *pictureButton() const { return mPictureButton; }
    Button *removeButton() const { return mRemoveButton; }

signals:
    void modified();

private:
    ImageButtonControl *mPictureButton;
    Button *mRemoveButton;
    SvgImageRef *mRef = nullptr;
};

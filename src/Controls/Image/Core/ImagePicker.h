#pragma once

#include <QList>
#include <QWidget>

class Button;
class ButtonStyle;
class ImageButtonControl;
class ImageDisplayModeWidget;
class ImagePositionWidget;
class QSpacerItem;
class QStackedLayout;
class SvgImageRef;
class WebImageSource;

// The picture chooser of the inspector: an "Add new image" button while no
// picture is set, the picture's thumbnail with remove and save buttons once
// one is; below, optionally, the picture's lock point and display mode.
// The face follows the project's resources: a picture the project no longer
// holds shows the first face. The bound source belongs to the caller.
class ImagePicker : public QWidget
{
    Q_OBJECT
public:
    // Where the thumbnail sits when the picker is wider than it.
    enum EdgeSpacingFlag { LeftEdge = 1, RightEdge = 2 };
    Q_DECLARE_FLAGS(EdgeSpacing, EdgeSpacingFlag)

    // allowedDisplayModes: the display types offered (ImageDisplayProperties);
    // none, and the picker has neither position nor display-mode chooser.
    ImagePicker(QWidget *parent, const QList<int> &allowedDisplayModes);

    // Binds the thumbnail and the choosers to the source; the reference is
    // only recorded. Announces nothing.
    void bindImage(WebImageSource *source, SvgImageRef *svgRef = nullptr);
    void setRemoveButtonVisible(bool visible);
    // The height of the "Add new image" button and the side of the thumbnail.
    void setPickerSize(int size);
    // Centred by default; LeftEdge keeps it at the left, else RightEdge at the right.
    void setEdgeSpacing(EdgeSpacing flags);
    // The component's rotation; the thumbnail is shown upright.
    void setRotation(int degrees);
    // Reloads the thumbnail of the source.
    void refreshImage(WebImageSource *source);
    // In a settings dialog: a picked file reaches the project's resources
    // only through importPendingFile() (ImageButtonControl::setImportOnAccept).
    void setImportOnAccept(bool onAccept);
    bool importPendingFile();
    QString imageSrc() const;

    ImageButtonControl *pictureButton() const { return mPictureButton; }
    Button *addButton() const { return mAddButton; }
    Button *removeButton() const { return mRemoveButton; }
    Button *saveButton() const { return mSaveButton; }
    ImagePositionWidget *positionChooser() const { return mPositionChooser; }
    ImageDisplayModeWidget *displayModeChooser() const { return mDisplayModeChooser; }
    // 0 without picture, 1 with one.
    int currentFace() const;

    // The flat look of the picker's small buttons, lighter inside the
    // inspector, with the icon; hoverOpacity is the white of the hovered
    // button inside the inspector.
    static ButtonStyle buttonStyle(QWidget *widget, qreal hoverOpacity, const QString &iconPath);

signals:
    void modified();

public slots:
    void updateStatePicker();

protected:
    void showEvent(QShowEvent *event) override;

private:
    ImageButtonControl *mPictureButton;
    Button *mAddButton;
    Button *mRemoveButton;
    Button *mSaveButton;
    ImagePositionWidget *mPositionChooser = nullptr;
    ImageDisplayModeWidget *mDisplayModeChooser = nullptr;
    QStackedLayout *mStack;
    QSpacerItem *mLeftSpacer;
    QSpacerItem *mRightSpacer;
    bool mRemoveVisible = false;
    bool mSaveVisible = true;
    WebImageSource *mSource = nullptr;
    SvgImageRef *mSvgRef = nullptr;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(ImagePicker::EdgeSpacing)

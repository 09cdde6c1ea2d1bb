#pragma once

#include <QWidget>

class ImageDisplayWidget;

// The preview of the picture editors: the whole current picture scaled into
// the widget, at most 400 px high.
class PreviewGalleryImageWidget : public QWidget
{
    Q_OBJECT
public:
    explicit PreviewGalleryImageWidget(QWidget *parent = nullptr);

    void setImagePath(const QString &path);
    ImageDisplayWidget *displayWidget() const { return mDisplay; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // Child.
    ImageDisplayWidget *mDisplay;
};

#pragma once

#include "SmtStylePreviewOptions.h"

#include <QColor>
#include <QWidget>

class SmtContext;

// Shows a sample of text in a style, under an optional title, inside a
// frame, at the style's size on the context's screen. The context is not
// owned.
class SmtStylePreviewWidget : public QWidget
{
    Q_OBJECT
public:
    SmtStylePreviewWidget(QWidget *parent, SmtContext *context);

    QString title() const { return mTitle; }
    void setTitle(const QString &title);
    // Whether the frame is drawn.
    void setFramed(bool framed);
    void setTitleColor(const QColor &color);
    void setBackgroundColor(const QColor &color);
    void setFrameColor(const QColor &color);
    const SmtStylePreviewOptions &options() const { return mOptions; }
    void setOptions(const SmtStylePreviewOptions &options);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    SmtContext *mContext;
    SmtStylePreviewOptions mOptions;
    QString mTitle;
    bool mFramed = false;
    QColor mTitleColor;
    QColor mBackgroundColor = Qt::transparent;
    QColor mFrameColor;
};

#pragma once

#include <QPixmap>
#include <QWidget>

// The picture the site-texts tool shows until its first search delivers a
// text: scaled to 80 % of the widget (at most 800 x 800), centred at the top.
class ScrollAreaResultsTranslationMessage : public QWidget
{
    Q_OBJECT

public:
    explicit ScrollAreaResultsTranslationMessage(QWidget *parent = nullptr);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap mPicture;
    QSize mDisplaySize;
};

#pragma once

#include <QWidget>

// The middle panel of the project manager: a shadow under the top band, the
// product's name while there is no recent project, and the version.
class WidgetWelcomeMiddle : public QWidget
{
    Q_OBJECT
public:
    explicit WidgetWelcomeMiddle(QWidget *dialog);

protected:
    void paintEvent(QPaintEvent *event) override;
};

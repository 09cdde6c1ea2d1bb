#pragma once

#include <QToolButton>

// A tool button that offers an XML string to a draggable item view: a click
// emits clickXmlComponent with it, a drag carries it (UTF-8, in the "zq5"
// format) to be dropped as a new item.
class ButtonDragItem2 : public QToolButton
{
    Q_OBJECT
public:
    explicit ButtonDragItem2(QWidget *parent = nullptr);

    void setXml(const QString &xml) { mXml = xml; }

public slots:
    void onClick();

signals:
    // After each drag the button started, whatever became of it.
    void dragFinished();
    void clickXmlComponent(const QString &xml);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    QString mXml;
    QPoint mPressPosition;
};

#pragma once

#include <QColor>
#include <QWidget>

// One chip of the pages matching the site-texts query: a page (or the
// project document) the user picks or drops by clicking it.
class SearchCriteriaDisplayWidgetItem : public QWidget
{
    Q_OBJECT

public:
    SearchCriteriaDisplayWidgetItem(const QString &text, const QString &key, bool selected,
                                    QWidget *parent = nullptr);

    QString text() const { return mText; }
    // The page uid, or "[project]" for the project document.
    QString key() const { return mKey; }
    bool isSelected() const { return mSelected; }

signals:
    void toggled(bool selected);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void updateColors();

    QString mText;
    QString mKey;
    bool mSelected;
    QColor mBackground;
    QColor mBorder;
};

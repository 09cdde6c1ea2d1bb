#pragma once

#include <QLayout>
#include <QList>

// Lays its items out left to right, starting a new line when the next item
// does not fit the width; its height follows the width.
class FlowLayout : public QLayout
{
    Q_OBJECT

public:
    explicit FlowLayout(QWidget *parent = nullptr, int spacing = 6);
    ~FlowLayout() override;

    void addItem(QLayoutItem *item) override;
    int count() const override { return mItems.size(); }
    QLayoutItem *itemAt(int index) const override { return mItems.value(index); }
    QLayoutItem *takeAt(int index) override;
    int spacing() const { return mSpacing; }

    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override { return minimumSize(); }
    void setGeometry(const QRect &rect) override;

private:
    // Places the items in the rectangle (only measures when not applying);
    // the height used.
    int doLayout(const QRect &rect, bool apply) const;

    QList<QLayoutItem *> mItems;
    int mSpacing;
};

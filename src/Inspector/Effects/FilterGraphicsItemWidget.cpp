/*
 * Edits one filter on a private copy. An amount change updates the copy, a removal sets a flag,
 * and both then emit modified() so that the listener can read item() or isRemoved().
 */
#include "FilterGraphicsItemWidget.h"

#include "Button.h"
#include "GeneralGui/EditorUiStyle.h"
#include "ImageUtils.h"
#include "SliderSpinBox.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

FilterGraphicsItemWidget::FilterGraphicsItemWidget(QWidget *parent, const FilterGraphicsItem &item)
    : QWidget(parent)
    , mItem(item)
    , mLabel(new QLabel(item.definition().label, this))
    , mAmount(new SliderSpinBox(this))
    , mRemoveButton(new Button(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (parent) {
        // The label takes the parent's text colour, copied once here; a later palette change in
        // the parent does not go through this code.
        QPalette palette = mLabel->palette();
        palette.setColor(QPalette::WindowText, parent->palette().color(QPalette::WindowText));
        mLabel->setPalette(palette);
    }
    layout->addWidget(mLabel);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    // The range comes first, so that the value is set against this filter's own limits.
    mAmount->setRange(item.valueRange().bottom(), item.valueRange().top());
    mAmount->setValueMuted(item.value());
    row->addWidget(mAmount);
    mRemoveButton->setFixedSize(20, 20);
    ButtonStyle style;
    style.backgroundColor = QColor(Qt::transparent);
    style.backgroundHoverColor = QColor(Qt::transparent);
    style.backgroundPressedColor = QColor(Qt::transparent);
    style.setPixmap(ImageUtils::colorize(QPixmap(QStringLiteral(":/BasicControls/action_remove2.png")),
                                         EditorUiStyle::color(22)));
    mRemoveButton->applyStyle(style);
    row->addWidget(mRemoveButton);
    layout->addLayout(row);

    connect(mAmount, &SliderSpinBox::modified, this, &FilterGraphicsItemWidget::onPropertyChange);
    connect(mRemoveButton, &QPushButton::clicked, this, &FilterGraphicsItemWidget::onRemoveFilter);
}

void FilterGraphicsItemWidget::onPropertyChange()
{
    // Stored before the signal, because the listener reads item() while modified() is being
    // emitted.
    mItem.setValue(mAmount->value());
    emit modified();
}

void FilterGraphicsItemWidget::onRemoveFilter()
{
    // The flag has to be up before modified(): the list is rebuilt during that signal and would
    // otherwise keep this filter.
    mRemoved = true;
    emit modified();
    // Deferred, because this slot runs inside the click signal of a button the row owns.
    deleteLater();
}

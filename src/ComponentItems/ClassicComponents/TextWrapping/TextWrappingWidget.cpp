/*
 * Builds the controls of the wrap box and forwards their changes as signals without arguments, so
 * a receiver reads the new values from modeList and marginSpin. The mode list is left empty here:
 * whoever uses the widget adds the entries with their data.
 */
#include "TextWrappingWidget.h"

#include "ComponentItems/ClassicComponents/TextWrapping/TextWrappingRespProperties.h"
#include "GeneralGui/EditorUiStyle.h"
#include "SpinBox.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

TextWrappingWidget::TextWrappingWidget(QWidget *parent)
    : QWidget(parent), mModes(new QComboBox(this)), mMargin(new SpinBox(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *description = new QLabel(tr("Text wrapping description"), this);
    description->setWordWrap(true);
    layout->addWidget(description);
    EditorUiStyle::applyControlStyle(mModes);
    layout->addWidget(mModes);
    layout->addWidget(new QLabel(tr("Text wrapping margin"), this));
    auto *row = new QHBoxLayout();
    row->setContentsMargins(0, 0, 0, 0);
    // Shares the range that the stored margin is synced with, so the field and the record accept
    // the same values.
    mMargin->setRange(TextWrappingRespProperties::MARGIN_RANGE.bottom(),
                      TextWrappingRespProperties::MARGIN_RANGE.top());
    row->addWidget(mMargin);
    row->addStretch();
    layout->addLayout(row);

    // activated fires only on a user's choice, so selecting a mode from code is silent. The spin
    // box's valueChanged also fires on setValue: code that loads a margin must block signals if it
    // does not want marginChanged.
    connect(mModes, QOverload<int>::of(&QComboBox::activated), this, &TextWrappingWidget::valueChanged);
    connect(mMargin, QOverload<int>::of(&QSpinBox::valueChanged), this, &TextWrappingWidget::marginChanged,
            Qt::UniqueConnection);
}

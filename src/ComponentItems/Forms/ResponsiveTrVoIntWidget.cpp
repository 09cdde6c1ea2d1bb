#include "ResponsiveTrVoIntWidget.h"

#include "CheckBoxSwitch.h"
#include "GeneralGui/EditorUiStyle.h"
#include "InputValidator.h"
#include "LineEdit.h"
#include "Project/Screens/ScreenRespManager.h"
#include "SmtStyleParagraphToolbar.h"
#include "WholeNumberTyping.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

QString currentScreenKey()
{
    ScreenRespManager *screens = ScreenRespManager::instance();
    return screens ? screens->current().key() : QString();
}

// The typed text without its letters: 12 followed by the unit px reads 12.
QString withoutLetters(QString text)
{
    static const QRegularExpression letters(QStringLiteral("[a-zA-Z]"));
    return text.remove(letters);
}

// A page of the stack: the control between two stretches.
QWidget *centredPage(QWidget *control, QWidget *parent)
{
    auto *page = new QWidget(parent);
    auto *layout = new QHBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch();
    layout->addWidget(control);
    layout->addStretch();
    return page;
}

} // namespace

ResponsiveTrVoIntWidget::ResponsiveTrVoIntWidget(QWidget *parent)
    : QWidget(parent)
    , mSwitch(new CheckBoxSwitch(this))
    , mStack(new QStackedWidget(this))
    , mCombo(new QComboBox(this))
    , mLineEdit(new LineEdit(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *row = new QHBoxLayout();
    layout->addLayout(row);
    layout->addStretch();

    mCombo->setEditable(true);
    mCombo->setFixedWidth(90);
    mLineEdit->setFixedWidth(60);
    mLineEdit->setSuffixe(QStringLiteral("px"));
    mStack->addWidget(centredPage(mCombo, mStack));
    mStack->addWidget(centredPage(mLineEdit, mStack));
    mStack->setCurrentIndex(1);
    connect(mCombo, &QComboBox::currentTextChanged, this, &ResponsiveTrVoIntWidget::onValueChange);
    connect(mLineEdit, &QLineEdit::textChanged, this, &ResponsiveTrVoIntWidget::onValueChange);
    followTyping(mCombo->lineEdit());
    followTyping(mLineEdit);

    mSwitch->setWordWrap(true);
    QSizePolicy policy = mSwitch->sizePolicy();
    policy.setVerticalPolicy(QSizePolicy::Expanding);
    mSwitch->setSizePolicy(policy);
    mSwitch->setDominantColor(EditorUiStyle::color(21));
    mSwitch->setText(SmtStyleParagraphToolbar::label_dependOfScreen(),
                     SmtStyleParagraphToolbar::label_sameOnAllcreens());
    mSwitch->setCheckable(true);
    connect(mSwitch, &CheckBoxSwitch::toggled, this, &ResponsiveTrVoIntWidget::onToggleChange);

    row->addWidget(mStack);
    row->addWidget(mSwitch);
    row->addStretch();
}

void ResponsiveTrVoIntWidget::setDefaultValue(int value)
{
    mDefaultValue = value;
}

void ResponsiveTrVoIntWidget::setRange(int minimum, int maximum)
{
    mMinimum = minimum;
    mMaximum = maximum;
}

void ResponsiveTrVoIntWidget::setPresetValues(const QList<int> &values, int minimum, int maximum,
                                              int defaultValue)
{
    setRange(minimum, maximum);
    {
        const QSignalBlocker blocker(mCombo);
        const QVariant current = mCombo->currentData();
        mCombo->clear();
        for (int value : values)
            mCombo->addItem(QStringLiteral("%1px").arg(value), value);
        const int kept = mCombo->findData(current);
        if (kept >= 0)
            mCombo->setCurrentIndex(kept);
    }
    mStack->setCurrentIndex(0);
    setDefaultValue(defaultValue);
}

void ResponsiveTrVoIntWidget::setResponsiveValue(SmtResponsiveValue_Int *value)
{
    mBound = value;
    mValue = value ? *value : SmtResponsiveValue_Int();
    mSwitch->setCheckedMuted(mValue.isResponsive());
    refreshDisplay();
}

void ResponsiveTrVoIntWidget::onToggleChange(bool perScreen)
{
    mValue.setResponsive(perScreen);
    refreshDisplay();
    writeBack();
}

void ResponsiveTrVoIntWidget::onValueChange(QString text)
{
    text = withoutLetters(text);
    // A number typed with a decimal separator is shown refused and not
    // taken: read as a whole number it would become another.
    const bool decimal = InputValidator::isDecimalText(text);
    InputValidator::showRefused(
        mStack->currentIndex() == 0 ? static_cast<QWidget *>(mCombo->lineEdit()) : mLineEdit, decimal);
    if (decimal)
        return;
    bool isNumber = false;
    int value = text.toInt(&isNumber);
    if (!isNumber)
        value = mDefaultValue;
    mValue.setComputedValue(clamped(value), currentScreenKey());
    mTypedValueStored = true;
    writeBack();
}

void ResponsiveTrVoIntWidget::followTyping(QLineEdit *field)
{
    auto *typing = new WholeNumberTyping(
        field, [](const QString &text) { return InputValidator::isDecimalText(withoutLetters(text)); });
    connect(typing, &WholeNumberTyping::began, this, [this] {
        mValueBeforeTyping = mValue;
        mTypedValueStored = false;
    });
    connect(typing, &WholeNumberTyping::refused, this, &ResponsiveTrVoIntWidget::putBackValueBeforeTyping);
    connect(typing, &WholeNumberTyping::endedRefused, this, &ResponsiveTrVoIntWidget::showStoredValue);
}

void ResponsiveTrVoIntWidget::putBackValueBeforeTyping()
{
    if (!mTypedValueStored)
        return;
    mValue = mValueBeforeTyping;
    mTypedValueStored = false;
    writeBack();
}

void ResponsiveTrVoIntWidget::showStoredValue()
{
    refreshDisplay();
    InputValidator::showRefused(mCombo->lineEdit(), false);
    InputValidator::showRefused(mLineEdit, false);
}

void ResponsiveTrVoIntWidget::refreshDisplay()
{
    // As stored: a size the program wrote beyond the range (carried over to
    // a wider screen) is shown as it is; only a typed value is brought
    // within the range.
    const int value = mValue.computedValue(currentScreenKey(), mDefaultValue);
    {
        const QSignalBlocker blocker(mCombo);
        const int index = mCombo->findData(value);
        if (index >= 0)
            mCombo->setCurrentIndex(index);
        else
            mCombo->setEditText(QStringLiteral("%1px").arg(value));
    }
    const QSignalBlocker blocker(mLineEdit);
    mLineEdit->setText(QString::number(value));
}

void ResponsiveTrVoIntWidget::writeBack()
{
    if (mBound)
        *mBound = mValue;
    emit fontSizeChanged(mValue);
    emit modified();
}

int ResponsiveTrVoIntWidget::clamped(int value) const
{
    return qBound(mMinimum, value, qMax(mMinimum, mMaximum));
}

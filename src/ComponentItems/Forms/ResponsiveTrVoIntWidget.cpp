/*
 * Edits an integer that may differ per screen, working on the copy mValue and writing it to the
 * bound value after each accepted change. Typed text goes through onValueChange(), which checks
 * it, stores it for the current screen and calls writeBack(). The program's own updates go through
 * refreshDisplay(), which blocks the fields' signals so that showing a value does not store it.
 * NumberTyping's signals frame each edit: the value is saved at the start, put back on refusal and
 * shown again at the end.
 */
#include "ResponsiveTrVoIntWidget.h"

#include "CheckBoxSwitch.h"
#include "GeneralGui/EditorUiStyle.h"
#include "InputValidator.h"
#include "LineEdit.h"
#include "NumberTyping.h"
#include "Project/Screens/ScreenRespManager.h"
#include "SmtStyleParagraphToolbar.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// The key is empty while there is no screen manager.
QString currentScreenKey()
{
    ScreenRespManager *screens = ScreenRespManager::instance();
    return screens ? screens->current().key() : QString();
}

// The unit the combo's entries show after their number.
const QString UNIT = QStringLiteral("px");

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
    InputValidator::numberCombo(mCombo);
    mCombo->setFixedWidth(90);
    mLineEdit->setFixedWidth(60);
    mLineEdit->setSuffixe(QStringLiteral("px"));
    // The order fixes the page indexes used elsewhere: 0 is the combo, 1 the line edit. The line
    // edit shows until setPresetValues() switches to the combo.
    mStack->addWidget(centredPage(mCombo, mStack));
    mStack->addWidget(centredPage(mLineEdit, mStack));
    mStack->setCurrentIndex(1);
    // Both signals also fire when the program changes the text, so code that fills these fields
    // must block them.
    connect(mCombo, &QComboBox::currentTextChanged, this, &ResponsiveTrVoIntWidget::onValueChange);
    connect(mLineEdit, &QLineEdit::textChanged, this, &ResponsiveTrVoIntWidget::onValueChange);
    followTyping(mCombo->lineEdit(), mCombo);
    followTyping(mLineEdit, mLineEdit);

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

// Applies to texts typed from now on; the value already held is neither checked nor clamped.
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
        // Clearing and refilling changes the combo's text, which would otherwise reach
        // onValueChange() and be stored as if typed. The current entry is found again by its
        // number, since its index may differ in the new list. The bound value is not shown again
        // here; setResponsiveValue() does that.
        const QSignalBlocker blocker(mCombo);
        const QVariant current = mCombo->currentData();
        mCombo->clear();
        for (int value : values)
            mCombo->addItem(QString::number(value) + UNIT, value);
        const int kept = mCombo->findData(current);
        if (kept >= 0)
            mCombo->setCurrentIndex(kept);
    }
    mStack->setCurrentIndex(0);
    setDefaultValue(defaultValue);
}

// The pointer is kept and written through later, so the caller must unbind with null before
// destroying the value.
void ResponsiveTrVoIntWidget::setResponsiveValue(SmtResponsiveValue_Int *value)
{
    mBound = value;
    mValue = value ? *value : SmtResponsiveValue_Int();
    mSwitch->setCheckedMuted(mValue.isResponsive());
    refreshDisplay();
}

// The display is refreshed because the number for the current screen can change with the mode.
void ResponsiveTrVoIntWidget::onToggleChange(bool perScreen)
{
    mValue.setResponsive(perScreen);
    refreshDisplay();
    writeBack();
}

void ResponsiveTrVoIntWidget::onValueChange(QString text)
{
    int value = 0;
    // With the range 0 to 16000, "24px" stores 24 while "20000" is marked as refused and leaves
    // mValue untouched here. Undoing numbers accepted earlier in the same edit is left to
    // putBackValueBeforeTyping().
    const bool refused = !readTyped(text, &value);
    InputValidator::showRefused(
        mStack->currentIndex() == 0 ? static_cast<QWidget *>(mCombo->lineEdit()) : mLineEdit, refused);
    if (refused)
        return;
    mValue.setComputedValue(value, currentScreenKey());
    mTypedValueStored = true;
    writeBack();
}

bool ResponsiveTrVoIntWidget::readTyped(const QString &text, int *value) const
{
    // qMax() keeps the range from being inverted: a minimum of 10 with a maximum of 5 accepts just
    // 10.
    return InputValidator::readWholeNumber(text, NumberRange(mMinimum, qMax(mMinimum, mMaximum)), value,
                                           UNIT);
}

void ResponsiveTrVoIntWidget::followTyping(QLineEdit *edit, QWidget *field)
{
    auto *typing = new NumberTyping(
        edit,
        [this](const QString &text) {
            int value = 0;
            return !readTyped(text, &value);
        },
        field);
    connect(typing, &NumberTyping::began, this, [this] {
        // The whole responsive value is saved, not just the number shown, so a put-back restores
        // the other screens too.
        mValueBeforeTyping = mValue;
        mTypedValueStored = false;
    });
    connect(typing, &NumberTyping::refused, this, &ResponsiveTrVoIntWidget::putBackValueBeforeTyping);
    connect(typing, &NumberTyping::ended, this, &ResponsiveTrVoIntWidget::showStoredValue);
}

void ResponsiveTrVoIntWidget::putBackValueBeforeTyping()
{
    // If 12 was held and "24" was accepted before the text became invalid, 12 comes back. Clearing
    // the flag keeps a further refusal from writing again.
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
    // a wider screen) is shown as it is.
    const int value = mValue.computedValue(currentScreenKey(), mDefaultValue);
    {
        // The entry of the value, when there is one; its text in any case,
        // in place of a text typed over the entry already current.
        const QSignalBlocker blocker(mCombo);
        // Without a matching entry findData() gives -1, which clears the combo's text, so the text
        // must be set after the index.
        mCombo->setCurrentIndex(mCombo->findData(value));
        mCombo->setEditText(QString::number(value) + UNIT);
    }
    const QSignalBlocker blocker(mLineEdit);
    // No unit here: the field has its own suffix. Unblocked, this would store the default as a
    // real value.
    mLineEdit->setText(QString::number(value));
}

void ResponsiveTrVoIntWidget::writeBack()
{
    // The bound value is updated before the signals, so their receivers already find the new
    // number in it.
    if (mBound)
        *mBound = mValue;
    emit fontSizeChanged(mValue);
    emit modified();
}

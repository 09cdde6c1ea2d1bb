#pragma once

#include "WholeNumberValidator.h"

#include <QWidget>

#include <optional>

class NumberLineEditInternal;
class QToolButton;

// A narrow integer field of the inspector. It reads what the user types as
// every number field does (InputValidator::readWholeNumber): a text that is
// not a whole number of its range stays in sight, red, and puts back the
// value held before the typing, which the end of the edit shows again
// (NumberTyping). It can restore its default value (the bottom of the first
// range set), and can show a summary text in place of a number while several
// differing values are edited together; a typing over the summary that
// turns refused after a number was taken gives the summary back
// (summaryRestored()). Owns its inner field and restore button.
class NumberLineEdit : public QWidget
{
    Q_OBJECT
public:
    explicit NumberLineEdit(QWidget *parent = nullptr);
    ~NumberLineEdit() override;

    // The accepted range; the first call makes the bottom the default value.
    // With fitWidth the field is widened to show the top value until the next
    // value is set or the field gains the focus.
    void setRange(int bottom, int top, bool fitWidth = false);
    int bottom() const { return mValidator.bottom(); }
    int top() const { return mValidator.top(); }
    int value() const { return mValue; }
    NumberLineEditInternal *lineEdit() const { return mLineEdit; }
    // Shows the value without announcing it; false, and nothing changed,
    // when it lies outside the range.
    bool setValue(int value);
    // Shows the text instead of a number until a value is set.
    void showText(const QString &text);
    void setRestoreButtonVisible(bool visible);

signals:
    void edited(int value);
    void modified();
    // The differing values the summary stands for are the ones held again:
    // their owner, who stored the number taken meanwhile, puts them back.
    void summaryRestored();

public slots:
    // The value shown and, unless muted, announced; the range is not checked.
    void onModify(int value, bool muted = false);
    void onLineEditChanged(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The typed text as a number of the range; false when it is refused.
    bool readTyped(const QString &text, int *value) const;
    // Holds the value typed (or put back while typing) and announces it.
    void takeTypedValue(int value);
    void applyValue(int value);
    // Announces the value held before the typing again, the typed text kept.
    void putBackValueBeforeTyping();
    // At the end of an edit: takes the keys not announced yet, then shows
    // the value (or the summary) held.
    void showStoredValue();
    // The width that shows the value's digits whole.
    int digitsWidth(int value) const;
    // The field's width for the current value: the normal width, or more.
    int valueWidth() const;
    void setFieldWidth(int width);

    static constexpr int NORMAL_WIDTH = 26;

    WholeNumberValidator mValidator;
    int mDefaultValue = 0;
    bool mDefaultSet = false;
    int mValue = 0;
    // None when the typing began over a summary of differing values.
    std::optional<int> mValueBeforeTyping;
    bool mTextDisplayed = false;
    QString mDisplayedText;
    NumberLineEditInternal *mLineEdit;
    QToolButton *mRestoreButton;
};

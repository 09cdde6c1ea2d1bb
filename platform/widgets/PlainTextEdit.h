#pragma once

#include <QPlainTextEdit>

// A plain-text editor that announces changes with modified() and can limit
// the length of its text. Loading with signals blocked emits nothing.
class PlainTextEdit : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit PlainTextEdit(QWidget *parent = nullptr);

    // At most that many characters (0: no limit); longer input is cut.
    void setMaxLength(int length);
    int maxLength() const { return mMaxLength; }
    void setPlainTextMuted(const QString &text);

signals:
    void modified();

private:
    void onTextChanged();
    void cutToMaxLength();

    int mMaxLength = 0;
};

#pragma once

#include <QLineEdit>

// A line edit that announces the user's edits with modified() (not the
// program's setText) and can show a suffix ("px", "Mo") after its text.
class LineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit LineEdit(QWidget *parent = nullptr);

    void setSuffixe(const QString &suffix);
    QString suffixe() const { return mSuffix; }
    // Sets the text without any signal.
    void setTextMuted(const QString &text);

signals:
    void modified();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString mSuffix;
};

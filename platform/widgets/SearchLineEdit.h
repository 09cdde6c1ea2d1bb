#pragma once

#include <QWidget>

class QLineEdit;

// A search field: a line edit with a search picture and a clear button.
// Return does not reach the dialog around it (searching is done as the text
// changes).
class SearchLineEdit : public QWidget
{
    Q_OBJECT

public:
    explicit SearchLineEdit(QWidget *parent = nullptr);

    QLineEdit *lineEdit() const { return mLineEdit; }
    QString text() const;
    void setText(const QString &text);
    void setPlaceholderText(const QString &text);

signals:
    void searchTextChanged(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLineEdit *mLineEdit;
};

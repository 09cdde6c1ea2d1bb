#pragma once

#include <QFrame>

class AdvPlainTextEdit;

// The frame around a text editor of the rich-text framework: it draws the
// border, the editor inside has none. Owns the editor.
class SmtPlainTextEditWrapper : public QFrame
{
    Q_OBJECT

public:
    explicit SmtPlainTextEditWrapper(QWidget *parent = nullptr);

    AdvPlainTextEdit *textEdit() const { return mEdit; }

private:
    AdvPlainTextEdit *mEdit;
};

#pragma once

#include "Dialog.h"

class QLineEdit;

// Asks for the new name of a project's folder. OK accepts only a name that
// can be one folder name.
class EditProjectNameDialog : public Dialog
{
    Q_OBJECT
public:
    EditProjectNameDialog(QWidget *parent, const QString &currentName);

    // The edited name without blanks at either end.
    QString projectName() const;
    QLineEdit *lineEdit() const { return mLineEdit; }

public slots:
    void accept() override;

private:
    QLineEdit *mLineEdit;
};

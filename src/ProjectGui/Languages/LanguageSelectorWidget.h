#pragma once

#include <QWidget>

class QComboBox;

// The main tool bar's language chooser: a combo box of the project's
// languages, shown only while the project is multilingual.
class LanguageSelectorWidget : public QWidget
{
    Q_OBJECT
public:
    explicit LanguageSelectorWidget(QWidget *parent);

    QComboBox *comboBox() const { return mComboBox; }

public slots:
    void refresh();
    void onLangChange(int n);

private:
    QComboBox *mComboBox = nullptr;
};

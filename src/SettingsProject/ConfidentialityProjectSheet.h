#pragma once

#include "SettingsProject/BaseProjectSheet.h"

class ColorPickerButton;
class LinkWidget;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class SmtMultiLangTextItem;

// The cookie-consent banner of the site: whether it shows, where and how,
// its colours and "learn more" link (written into the working copy as they
// are edited), and its three texts in the language being edited (written at
// OK, the other languages' texts untouched).
class ConfidentialityProjectSheet : public BaseProjectSheet
{
    Q_OBJECT

public:
    ConfidentialityProjectSheet(const QString &title, ProjectData *workingCopy, QWidget *parent = nullptr);

    bool validAndSave(SettingsSheetValidationStatus *status) override;

private:
    QComboBox *addChoices(const QString &label, const QStringList &names, int current);
    void addColorRow(const QString &label, QColor *color);
    void loadTexts();
    void storeText(SmtMultiLangTextItem &item, const QString &text) const;

    // The language being edited when the sheet was built.
    QString mLang;
    QGroupBox *mEnabled;
    QComboBox *mPosition = nullptr;
    QComboBox *mLayout = nullptr;
    LinkWidget *mLink = nullptr;
    QPlainTextEdit *mMessage = nullptr;
    QLineEdit *mButton = nullptr;
    QLineEdit *mReadMore = nullptr;
};

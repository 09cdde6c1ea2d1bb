#pragma once

#include "Dialog.h"

#include <QSet>
#include <QStringList>

class QListWidget;
class QPushButton;

// Chooses one or several languages, or regional forms of them, among those
// the system's locale data knows, each named by its English name and code.
// The codes already in use are shown disabled; the codes a translation
// service supports can be marked.
class LangChooserDialog : public Dialog
{
    Q_OBJECT

public:
    LangChooserDialog(QWidget *parent, const QStringList &usedIsoCodes);

    // Several languages may be chosen at once (one by default).
    void setMultiSelection(bool multi);
    // Marks the languages whose codes are given (case ignored) as supported
    // by the translation service.
    void setCommonIsoCode(const QStringList &isoCodes);

    // The first chosen code, empty when none is.
    QString selectedCode() const;
    // The chosen codes, in the list's order.
    QStringList selectedCodes() const;

    // The picture of the language's flag: none is drawn, so always empty.
    static QString pixmapFlagFromLang(const QString &isoCode);

private:
    void fill(const QStringList &usedIsoCodes);
    void markSupported();
    void updateOkButton();

    QListWidget *mList;
    QPushButton *mOk;
    QSet<QString> mSupported;
};

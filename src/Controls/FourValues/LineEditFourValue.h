#pragma once

#include "Controls/Color/ColorPickerOptions.h"
#include "Controls/FourValues/FourValueEntry.h"

#include <QList>
#include <QPointer>
#include <QSize>
#include <QWidget>

class Button;
class ColorPicker;
class FourValuePopup;
class NumberLineEdit;

// Edits four numbers (and, with pickers, four colours) through one field
// for all of them, and a popup with one field per side or corner. Equal
// values show as one number, differing ones as "(a,b,c,d)". Every edit of
// the user is handed to applyToProperty() and then announced by modified().
// The field reads one number for all four; a text it refuses leaves the
// four values as they were before the typing (a number taken on the way
// is put back), and the end of the edit shows them again.
class LineEditFourValue : public QWidget
{
    Q_OBJECT
public:
    LineEditFourValue(QWidget *parent, const ColorPickerOptions &options);

    // Shows the entries, without any signal.
    void setValues(const FourValueEntries &entries);
    const FourValueEntries &entries() const { return mEntries; }
    void setRange(int minimum, int maximum);
    // 1: popup fields on the middles of the sides; 0: on the corners.
    void setPopupLayout(int layout) { mPopupLayout = layout; }
    int popupLayout() const { return mPopupLayout; }
    void setPopupSize(const QSize &size) { mPopupSize = size; }
    QSize popupSize() const { return mPopupSize; }
    // The settings button's picture: 1 border, 0 corner, any other settings.
    void setEditIcon(int kind);
    const ColorPickerOptions &options() const { return mOptions; }

    NumberLineEdit *lineEdit() const { return mLineEdit; }
    ColorPicker *colorPicker() const { return mColorPicker; }
    Button *settingsButton() const { return mSettingsButton; }
    // Null until the popup is first opened.
    FourValuePopup *popup() const;

    // The stored forms of the entries: one value (or colour) when all four
    // are equal, else the four.
    static QList<int> valueList(const FourValueEntries &entries);
    static QList<WColorRGBA> colorList(const FourValueEntries &entries);

    // The popup's entries, edited by the user.
    void applyPopupEntries(const FourValueEntries &entries);

signals:
    void modified();

public slots:
    // Shows the popup above the settings button, kept inside the screen.
    void editProperties();
    void onEditionLineEdit();
    void onEditionColor();

protected:
    // Writes the entries into the bound property; the base writes nothing.
    virtual void applyToProperty(const FourValueEntries &entries);
    void resizeEvent(QResizeEvent *event) override;

private:
    void refreshDisplay();
    // The typing over the summary was refused: the values it shows are put
    // back in place of the number taken meanwhile.
    void restoreSummaryValues();
    void applyPopupValues();
    void updateSettingsButtonIcon();

    NumberLineEdit *mLineEdit;
    ColorPicker *mColorPicker = nullptr;
    Button *mSettingsButton;
    QPointer<FourValuePopup> mPopup;
    FourValueEntries mEntries;
    // The four values the field's summary shows, while it shows one.
    QList<int> mSummaryValues;
    int mPopupLayout = 1;
    QSize mPopupSize = QSize(160, 100);
    ColorPickerOptions mOptions;
    QString mIconPath;
    bool mLoading = false;
};

#pragma once

#include <QMap>
#include <QWidget>

class QComboBox;
class QStackedWidget;
class WColorRGBA;
class WGradient;
class WebImageSource;

// Switches a component's fill between the kinds its sheet offers (a
// uniform colour, a gradient...) and shows the page editing the chosen one.
// The fill type is the integer the component stores: 1 colour, 2 gradient,
// 3 picture.
class FillingWidget : public QWidget
{
    Q_OBJECT
public:
    explicit FillingWidget(QWidget *parent = nullptr);

    // Each adds a page editing the given value (owned by the component) and
    // its entry in the list, in the order called.
    void addUniColorPage(WColorRGBA *color);
    void addGradientPage(WGradient *gradient);
    // With a double-density flag (owned by the component), the page offers it.
    void addImagePage(WebImageSource *source, bool *doubleDensity = nullptr);
    // Removes the entries of the list; the pages stay.
    void clearEntries();
    // The fill type edited from now on (owned by the component): its entry
    // and, on the next turn of the event loop, its page are shown, without
    // any signal.
    void bindFillType(int *fillType);

    QComboBox *typeCombo() const { return mCombo; }
    QStackedWidget *pages() const { return mStack; }
    QWidget *page(int fillType) const { return mPages.value(fillType); }

signals:
    void modified();

public slots:
    void onChangeTypeFilling();
    void onChangeTypeFillingMuted();
    void delayedForceRepaint();

private:
    template<class Page> void addPage(Page *page, const char *text, int fillType);

    QComboBox *mCombo;
    QStackedWidget *mStack;
    QMap<int, QWidget *> mPages;
    int *mFillType = nullptr;
};

#pragma once

#include "Button.h"
#include "ButtonStyle.h"
#include "ComponentItems/ClassicComponents/Text/TextComponentClasses/FormatBlocStyle.h"
#include "WebView.h"

#include <QColor>
#include <QPointer>
#include <QVariant>
#include <QWidget>

// One row of the text style menu: a sample of the style, an edit button and,
// unless the style is the default one, a remove button. A click on the row
// chooses the style.
class MenuTextStyleWidgetItem : public QWidget
{
    Q_OBJECT
public:
    MenuTextStyleWidgetItem(const FormatBlocStyle &style, QWidget *parent = nullptr);

    const FormatBlocStyle &style() const { return mStyle; }
    bool isSelected() const { return mSelected; }
    // Selected: the style is one of the selection's styles.
    void setSelected(bool selected);
    QColor flashColor() const { return mFlashColor; }
    // Fades the row from blue to transparent.
    void flash();

    WebView *sampleView() const { return mSampleView; }
    Button *editButton() const { return mEditButton; }
    Button *removeButton() const { return mRemoveButton; }

    // The sample page of the style on the screen.
    static QString samplePage(const FormatBlocStyle &style, const ScreenResponsive &screen);
    // The look of the buttons of the style menu and of the style preview:
    // black foreground, transparent backgrounds, the given icon.
    static ButtonStyle menuButtonStyle(const QString &iconPath);

signals:
    void styleSelected(FormatBlocStyle style);
    void styleHasBeenUpdated();
    void requestEditNameStyle(QString class_name);
    void requestRemoveStyle(QString class_name);

public slots:
    void onAnimationValueChange(QVariant val);
    void editStyle();
    void removeStyle();

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    FormatBlocStyle mStyle;
    bool mSelected = false;
    bool mHovered = false;
    QColor mFlashColor = Qt::transparent;
    QPointer<WebView> mSampleView;
    QPointer<Button> mEditButton;
    QPointer<Button> mRemoveButton;
};

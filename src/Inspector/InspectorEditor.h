#pragma once

#include "EditorPixel/SelectionChangeObject.h"

#include <QList>
#include <QMap>
#include <QPointer>
#include <QWidget>

class QButtonGroup;
class QHBoxLayout;
class QLabel;
class QStackedWidget;
class QToolButton;
class SheetWidget;

// The property inspector of the right dock. It follows the scene's
// selection: one tab button and one sheet per tab of the selected
// component's descriptor, an information text for several components,
// nothing otherwise. Owns its tab buttons and sheets (Qt children), which
// live from one single selection to the next selection change.
class InspectorEditor : public QWidget
{
    Q_OBJECT
public:
    explicit InspectorEditor(QWidget *parent = nullptr);

    // The selected element's XML as the last property change left it: the
    // XML before of the next change a sheet pushes.
    QString selectionXml() const { return mSelectionXml; }
    void setSelectionXml(const QString &xml) { mSelectionXml = xml; }
    // The XML of another element that the selection's sheets change in
    // place (the form of a selected input), captured by the sheet that binds
    // it and kept as the last change left it: the XML before of the next
    // change pushed for it. Empty when it was not captured.
    QString relatedXml(const QString &uid) const { return mRelatedXml.value(uid); }
    void setRelatedXml(const QString &uid, const QString &xml) { mRelatedXml.insert(uid, xml); }
    // The selected item's rotation in whole degrees.
    int currentRotation() const { return mCurrentRotation; }
    // The sheet shown; null when there is none.
    SheetWidget *currentSheet() const;
    QList<SheetWidget *> sheets() const { return mSheets; }
    QList<QToolButton *> tabButtons() const { return mTabButtons; }

signals:
    void rotationSelectedComponentChanged(int rotation);

public slots:
    void onRotationSelectedComponentChanged(int rotation);
    void onSelectionChangeFromScene(SelectionChangeObject selection);
    void onButtonToggled(int id, bool checked);
    // A new layout pass, for sheets that showed or hid some of their parts.
    void forceInspectorRepaint();
    void delayedForceRepaint();

private slots:
    // Undo, redo and the changes of other commands change the element behind
    // the captured XML: it is read again so that the next property change
    // cannot bring back an older state.
    void onUndoIndexChanged();

private:
    void clearTabs();
    void showSeveralSelected();
    void buildTabs(const SelectionChangeObject &selection);
    void addTab(SheetWidget *sheet, const QString &iconPath, const QString &label);
    void followUndoStack();

    QString mSelectionXml;
    QHBoxLayout *mButtonsLayout = nullptr;
    QPointer<QStackedWidget> mSheetStack;
    QPointer<QWidget> mContentWidget;
    QList<SheetWidget *> mSheets;
    QList<QToolButton *> mTabButtons;
    QPointer<QButtonGroup> mButtonGroup;
    QPointer<QWidget> mButtonBar;
    int mCurrentRotation = 0;
    QString mCurrentSheetClass;
    const int mTabButtonSize = 40;
    QLabel *mInfoLabel = nullptr;
    // The element whose XML is captured; empty without a single selection.
    QString mSelectionUid;
    // The related elements' XML by uid, for the selection's lifetime.
    QMap<QString, QString> mRelatedXml;
};

#pragma once

#include "Project/Screens/WorkScreensSettings.h"

#include <QListWidget>

// The project settings' choice of work screens: one row per recommended
// combination of standard formats, then (classic and pixel modes) the custom
// row. Each row holds under Qt::UserRole its format names, or "custom".
class ListScreenMix : public QListWidget
{
    Q_OBJECT
public:
    explicit ListScreenMix(QWidget *parent);

    // Writes the custom row's text and selects the row matching the settings.
    void fill(const WorkScreensSettings &settings);
    // The formats of the current (else the first selected) row; ("custom") for the custom row.
    QStringList selectedFormats() const;
    QList<ScreenResponsive> selectedScreens(const WorkScreensSettings &settings) const;

signals:
    void checkedItemsChanged();

public slots:
    void onItemChange();

protected:
    void showEvent(QShowEvent *event) override;
    // Appends the rows of the page-layout mode.
    void buildRows(bool classicOrPixelMode, bool gridMode);

private:
    QIcon rowIcon(const QPixmap &pixmap) const;
    QListWidgetItem *customRow() const;

    int mCellSize = 0;
};

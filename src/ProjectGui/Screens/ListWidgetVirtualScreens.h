#pragma once

#include "Project/Screens/VirtualScreenSettings.h"

#include <QListWidget>

// The project settings' choice of virtual screens: one checkable row per
// default screen, narrowest first. Rows of work screens are checked and
// disabled. Each row holds under Qt::UserRole the text form of a
// VirtualScreenSettings whose target is the row's screen.
class ListWidgetVirtualScreens : public QListWidget
{
    Q_OBJECT
public:
    explicit ListWidgetVirtualScreens(QWidget *parent);

    void setVirtualScreens(const QList<VirtualScreenSettings> &screens);
    void setWorkScreens(const QList<ScreenResponsive> &screens);
    // Whether rows name their source screen and scale; the owner redraws with setWorkScreens.
    void setShowDetails(bool show) { mShowDetails = show; }
    // The settings of every enabled, checked row, in row order.
    QList<VirtualScreenSettings> checkedVirtualScreens() const;
    QList<VirtualScreenSettings> virtualScreens() const { return mVirtualScreens; }

public slots:
    void onItemChange(QListWidgetItem *item);

private:
    QString rowText(const VirtualScreenSettings &record) const;

    QList<VirtualScreenSettings> mVirtualScreens;
    QList<ScreenResponsive> mWorkScreens;
    bool mShowDetails = false;
};

#pragma once

#include "ManagerCurrentPage/FilterDisplaySettings.h"
#include "Singleton.h"

#include <QObject>
#include <QStringList>

class Scene;

// Holds the editor's visibility filter and the isolation mode, in which a
// group of components is worked on while the others are dimmed. Each scene
// item carries its own isolation-group flag. Neither is persisted; the
// options survive page and project changes.
class ManagerFilterVisibility : public QObject, public Singleton<ManagerFilterVisibility>
{
    Q_OBJECT
public:
    FilterDisplaySettings settings() const { return mSettings; }
    void setOptions(int options);
    bool isIsolationActive() const { return mIsolationActive; }
    // Isolates the components with the uids (others and unknown uids are
    // skipped) and turns isolation on, even when it already was.
    void isolateElements(const QStringList &uids);

signals:
    void visibilityFilteringChanged();
    void isolationGroupStateChanged();

public slots:
    void closeIsolation();
    // Default options and no isolation.
    void clear();

private:
    static void leaveIsolationGroup(Scene *scene);

    FilterDisplaySettings mSettings;
    bool mIsolationActive = false;
};

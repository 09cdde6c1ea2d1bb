#pragma once

#include <QString>

class BasePage;
class SynchronizationProjectContext;

// One unit of generation work of a run: writes the files of one object of
// the project into the run's generation folder and records them in the
// run's change log under its key. The run owns its objects.
class BaseGenerableObject
{
public:
    explicit BaseGenerableObject(const QString &key) : mKey(key) {}
    virtual ~BaseGenerableObject() = default;
    BaseGenerableObject(const BaseGenerableObject &) = delete;
    BaseGenerableObject &operator=(const BaseGenerableObject &) = delete;

    // Writes and records the object's files. False when a file could not be
    // written: the failure is reported to the run (GenerationOutputs) and
    // nothing is recorded, so that the next run generates the object again.
    virtual bool generate(SynchronizationProjectContext *context) = 0;
    // The class name, as text.
    virtual QString typeName() const = 0;
    // Whether the files show the project's pictures and files, which the
    // object finds through the project's index of them.
    virtual bool showsProjectResources() const { return false; }

    // The key the object records its files under.
    QString key() const { return mKey; }
    // The page in which the project walk met the object's source; null for
    // objects created outside the walk. Not owned.
    BasePage *page() const { return mPage; }
    void setPage(BasePage *page) { mPage = page; }

private:
    QString mKey;
    BasePage *mPage = nullptr;
};

#pragma once

#include <QGraphicsScene>
#include <QList>

class BasePage;
class GraphicsItemEditor;

// The scene on which the current page is edited. The View creates the only
// one; the rest of the program reaches it through View::editorScene.
class Scene : public QGraphicsScene
{
    Q_OBJECT
public:
    explicit Scene(QObject *parent);

    // The current page of ManagerCurrentPage, or null.
    BasePage *currentPage() const;
    // Every editor item of the scene, each once.
    QList<GraphicsItemEditor *> editorItems() const;
    GraphicsItemEditor *findItemByUid(const QString &uid) const;

    // The page shown has unsaved changes.
    bool isModified() const { return mModified; }
    // Sets the flag and the window title's modification mark.
    void setFlagModified(bool modified);
    // The page shown was written: not modified.
    void markSaved();

signals:
    void loaded();
    void flagModifiedChanged(bool b);

private:
    bool mModified = false;
};

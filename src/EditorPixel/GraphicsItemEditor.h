#pragma once

#include <QGraphicsRectItem>
#include <QString>

#include <memory>

class BasePageData;
class DataItemBase;
class DataSerializableItem;

// An editable object of the editing scene: it shows one placed object (a
// component, an anchor, a magnetic guide) of a page document and owns that
// object's data. Carries the isolation-group flag of the isolation mode.
class GraphicsItemEditor : public QGraphicsRectItem
{
public:
    // Takes ownership of data (may be null); page is the document the object
    // belongs to (not owned).
    explicit GraphicsItemEditor(DataSerializableItem *data, BasePageData *page = nullptr);
    ~GraphicsItemEditor() override;

    // The data's uid; empty without data.
    QString uid() const;
    // The data as a component, or null.
    DataItemBase *dataItemBase() const;
    BasePageData *page() const { return mPage; }
    // True without a scene, when the scene has no current page, or when the
    // current page's document is the item's page.
    bool belongsToCurrentPage() const;
    // Writes the item's scene geometry back into its data.
    virtual void storeGeometry() {}

    bool isInIsolationGroup() const { return mInIsolationGroup; }
    void setInIsolationGroup(bool inGroup) { mInIsolationGroup = inGroup; }

private:
    std::unique_ptr<DataSerializableItem> mData;
    BasePageData *mPage;
    bool mInIsolationGroup = false;
};

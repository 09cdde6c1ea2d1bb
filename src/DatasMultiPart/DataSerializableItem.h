#pragma once

#include "Serializable.h"

struct ComponentDescriptor;
class DatasMultilingualObject;
class DatasResponsiveObject;
class GraphicsItemEditor;
class InsertionContext;
class ItemGenerationContext;
class LangKey;
class ResourceUsageCollector;
class SExplorer;
class ScreenKey;
class ScreenResponsive;

// Everything placed on a page: components, web anchors and magnetic guides.
// Created with a unique id, which is the item's uid everywhere. The virtual
// operations let the editor, the inspector, the clipboard and the site
// generation handle any item without knowing its kind.
class DataSerializableItem : public Serializable
{
    S_OBJECT(DataSerializableItem)
public:
    DataSerializableItem();

    bool isLocked() const { return mLocked; }
    void setLocked(bool locked) { mLocked = locked; }
    // The uid of the item's group; empty when not grouped.
    QString groupUid() const { return mUuidGroup; }
    void setGroupUid(const QString &uid) { mUuidGroup = uid; }
    // "item_" followed by the uid in CSS-compliant form.
    QString cssClassName() const;

    // Fits an item that is being added to the page to the current screen.
    virtual void prepareInsertion(InsertionContext &context) = 0;
    // Told after the user changed the item in the editor: 1 moved,
    // 2 resized, 3 project settings changed.
    virtual void notifyEditorChange(int kind) {}
    // Appends the item's HTML to the context and its CSS to the context's rules.
    virtual void generateHtml(ItemGenerationContext *context) = 0;
    // Lets an explorer reach objects held outside the synced members.
    virtual void exploreChildren(SExplorer *explorer) {}
    // The record of the key's screen; null when missing and not to be created.
    virtual DatasResponsiveObject *responsiveData(const ScreenKey &key) = 0;
    virtual void removeScreen(const ScreenResponsive &screen) = 0;
    // The record of the key's language; null for items without them.
    virtual DatasMultilingualObject *multilingualData(const LangKey &key) { return nullptr; }
    virtual void removeLanguage(const QString &code) {}
    // Reports the pictures, files and links the item uses. Unless the
    // collector renames, it writes nothing into the item, its shared lists
    // included: the publication runs it on its own thread.
    virtual void collectResources(ResourceUsageCollector *collector) {}
    // The scene item that shows the item; owned by the caller.
    virtual GraphicsItemEditor *createEditorItem() = 0;
    // Icon, name and property tabs; empty in the base.
    virtual ComponentDescriptor descriptor() const;

    void sync() override;

private:
    bool mLocked = false;
    QString mUuidGroup;
};

#pragma once

#include "ComponentItems/Menu/DataItemMenu.h"
#include "VrelkDataBaseComponent.h"

#include <QMap>

// Reads an old menu ("VrelkDataDynMenu"): its colours and label style, its
// entries with their links and sub-entries, and the entries' labels per
// language. The labels of a language are listed flat, in the entries'
// depth-first order (a parent before its sub-entries).
class VrelkDataDynMenu : public VrelkDataBaseComponent
{
public:
    // Sub-entries deeper than this are not read: a crafted page cannot
    // exhaust the stack.
    static constexpr int MAX_DEPTH = 32;

protected:
    void readElement(MapBasePageZq4 &page) override;
    void readLanguageObject(const LangKey &key) override;
    QList<DataSerializableItem *> components() override { return {&mMenu}; }

private:
    void readGraphics();
    void readSubMenuGraphics();
    // The over state below the path, when its "enabled" is true.
    void readOverState(StateOverSubMenuProperty &state, const QString &path, const QString &background,
                       const QString &text);
    // Reads the entry of the element (the focus) and its sub-entries.
    void readEntry(const QXmlItem &element, DataItemMenuEntry &entry, int depth);
    // Gives the entry and its sub-entries their label in the language.
    void applyLabels(DataItemMenuEntry &entry, const QString &language, const QMap<QString, QString> &labels);

    DataItemMenu mMenu;
    // Entry number (depth-first) → entry uuid.
    QMap<int, QString> mEntryUuids;
    int mEntryCount = 0;
    bool mDepthWarned = false;
};

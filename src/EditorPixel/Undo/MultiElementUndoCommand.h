#pragma once

#include "EditorUndoCommand.h"

#include <QList>
#include <QMap>
#include <typeinfo>

// A command over several elements: one record per uid, applied in
// ascending uid order. A later record of the same uid replaces an earlier
// one. A newer command of the same class merges into this one when it
// holds the same uids recorded on the same screens and languages and goes
// on changing each of them the same way: each record keeps its before
// value and takes the newer after value.
template<class State> class MultiElementUndoCommand : public EditorUndoCommand
{
public:
    const QMap<QString, State> &records() const { return mRecords; }
    QStringList uids() const { return mRecords.keys(); }

    bool mergeWith(const QUndoCommand *other) override
    {
        if (typeid(*other) != typeid(*this))
            return false;
        const auto *newer = static_cast<const MultiElementUndoCommand<State> *>(other);
        if (!goesOnWith(newer->mRecords))
            return false;
        for (auto it = mRecords.begin(); it != mRecords.end(); ++it)
            it.value().takeNew(newer->mRecords.value(it.key()));
        return true;
    }

protected:
    MultiElementUndoCommand(Scene *scene, const QList<State> &states) : EditorUndoCommand(scene, 0, 1)
    {
        for (const State &state : states)
            mRecords.insert(state.uid, state);
    }

private:
    // Merging records of another screen or language would let undo restore
    // one screen while redo writes the other screen's values into it; merging
    // an opposite action (Lock then Unlock) would leave one step that changes
    // nothing, whose undo jumps past both states.
    bool goesOnWith(const QMap<QString, State> &newer) const
    {
        if (newer.size() != mRecords.size())
            return false;
        for (auto it = newer.cbegin(); it != newer.cend(); ++it) {
            const auto mine = mRecords.constFind(it.key());
            if (mine == mRecords.cend() || mine.value().mergeKey() != it.value().mergeKey() ||
                !mine.value().sameWay(it.value()))
                return false;
        }
        return true;
    }

    QMap<QString, State> mRecords;
};

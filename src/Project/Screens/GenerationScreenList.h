#pragma once

#include "Project/Screens/GenerationScreenPair.h"

#include <QList>
#include <QMap>
#include <QPointer>

class Project;

// The screens a generation run writes CSS for, ascending by target width:
// every work screen paired with itself, then every virtual screen that is not
// a work screen paired with its source. Reflects the settings at build time.
class GenerationScreenList
{
public:
    void build(Project *project);
    // One pair (current screen, current screen) of the open project.
    void initForEditing();

    const QList<GenerationScreenPair> &pairs() const { return mPairs; }
    QList<ScreenResponsive> workScreens() const;
    Project *project() const;
    // Text sizes are brought into the range the editor offers (set by the
    // text style preview only).
    bool textSizeLimited() const { return mTextSizeLimited; }
    void setTextSizeLimited(bool limited) { mTextSizeLimited = limited; }

private:
    QList<GenerationScreenPair> mPairs;
    QPointer<Project> mProject;
    bool mTextSizeLimited = false;
};

// The CSS blocks of the pair's target screen in a per-screen map, created empty
// when missing. Blocks is the three-state block type of the CSS writers.
template<class Blocks>
Blocks &blocksForScreen(QMap<ScreenResponsive, Blocks> &map, const GenerationScreenPair &pair)
{
    return map[pair.target()];
}

// One block of the target screen's blocks: state 0 plain, 1 ":hover", 2 ":active"; null otherwise.
template<class Blocks>
auto blockForScreen(QMap<ScreenResponsive, Blocks> &map, const GenerationScreenPair &pair, int state)
{
    return blocksForScreen(map, pair).block(state);
}

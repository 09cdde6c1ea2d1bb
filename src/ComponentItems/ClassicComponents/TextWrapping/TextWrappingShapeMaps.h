#pragma once

#include "ComponentItems/ClassicComponents/TextWrapping/WrapOutline.h"

#include <QHash>
#include <QString>

// The outlines of the pictures that texts flow round, by local file path,
// for one generation run or for the editor's scene. An entry is read once
// and kept (a picture that cannot be read keeps an empty outline): stored
// pictures are never rewritten in place, a new import gets a new file. Not
// locked: one owner thread.
class TextWrappingShapeMaps
{
public:
    // The outline of the picture at path, read on the first request.
    const WrapOutline &outlineForFile(const QString &path);

private:
    QHash<QString, WrapOutline> mOutlines;
};

#pragma once

#include "ComponentItems/ClassicComponents/TextWrapping/TextWrappingShape.h"
#include "Project/Screens/ScreenResponsive.h"

#include <QList>
#include <QString>

class DataItemBase;
class Project;
class TextWrappingShapeMaps;

// The text-wrapping geometry of one screen: which shapes each text
// component must flow round, given the components it avoids. The screen's
// per-screen records of the components give their places.
class TextWrapScreenContext
{
public:
    // The shapes of one text component.
    struct TextShapes
    {
        QString uid;
        QList<TextWrappingShape> shapes;
    };

    // Neither the project nor the outline cache is owned.
    TextWrapScreenContext(const ScreenResponsive &screen, Project *project, TextWrappingShapeMaps *maps);

    // One entry per text, in the order of the texts, with the strips the
    // text must leave free. No strip is computed here: every list is empty.
    QList<TextShapes> computeShapes(const QList<DataItemBase *> &texts,
                                    const QList<DataItemBase *> &obstacles) const;

private:
    ScreenResponsive mScreen;
    Project *mProject;
    TextWrappingShapeMaps *mMaps;
};

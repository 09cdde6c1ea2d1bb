#pragma once

#include "ComponentItems/ClassicComponents/TextWrapping/TextWrappingObstacle.h"
#include "ComponentItems/ClassicComponents/TextWrapping/TextWrappingTarget.h"
#include "Project/Screens/ScreenResponsive.h"

#include <QList>
#include <QPolygon>
#include <QRect>
#include <QRegion>

class DataItemBase;
class DataResponsiveComp;
class Project;
class TextWrappingShapeMaps;

// One wrap computation on one screen: turns the components that texts
// avoid (wrappers) into obstacles and gives each text the strips of rows it
// must leave free, from the components' records of that screen. Missing
// per-screen records are created; picture outlines are read through the
// cache. Neither the cache nor the project is owned.
class TextWrappingComputation
{
public:
    TextWrappingComputation(TextWrappingShapeMaps *maps, Project *project, const ScreenResponsive &screen);

    // Replaces the targets by one entry per text, in the order of the texts.
    void computeShapes(const QList<DataItemBase *> &wrappers, const QList<DataItemBase *> &texts,
                       QList<TextWrappingTarget> *targets);

    // The wrapper's polygon in its centred, unrotated frame: empty without
    // wrapping, the visible pixels of an image's picture in the outline mode,
    // otherwise the box grown by the margin.
    QPolygon obstaclePolygon(DataItemBase *wrapper, const QRect &box, DataResponsiveComp *record);

private:
    DataResponsiveComp *recordOf(DataItemBase *component) const;
    // The picture outline of an image component; empty when there is none.
    QPolygon pictureOutline(DataItemBase *wrapper, const QRect &box, int margin);

    TextWrappingShapeMaps *mMaps;
    Project *mProject;
    ScreenResponsive mScreen;
};

// The text's box in its centred frame: its size centred on (0, 0).
QRect wrapTextFrame(const QSize &size);
// Fills the target's strips from the obstacle polygons met in its frame.
void buildWrapShapes(TextWrappingTarget *target, const QList<QPolygon> &polygons);
// The same from the pixels the polygons cover.
void buildWrapShapes(TextWrappingTarget *target, const QList<QRegion> &areas);

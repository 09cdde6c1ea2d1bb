#pragma once

#include "Project/Screens/ScreenResponsive.h"

#include <QList>
#include <QSize>

class DataItemBase;
class Project;

// The size of a button core's holder on one work screen, from which the core
// computes the published size of its picture.
class ButtonCoreSizeEntry
{
public:
    ButtonCoreSizeEntry(const ScreenResponsive &screen, const QSize &size) : mScreen(screen), mSize(size) {}

    // One entry per work screen of the project, from the holder's record of
    // the screen (created when missing).
    static QList<ButtonCoreSizeEntry> ofComponent(Project *project, DataItemBase *holder);

    ScreenResponsive screen() const { return mScreen; }
    QSize size() const { return mSize; }

private:
    ScreenResponsive mScreen;
    QSize mSize;
};

#include "Project.h"

Project::Project(QObject *parent, const QString &folderPath) : QObject(parent), mFolderPath(folderPath) {}

Project::~Project() = default;

#include "ImageLoaderDelegate.h"

ImageLoaderDelegate::ImageLoaderDelegate(QObject *parent) : QObject(parent) {}

/*
 * Provides the delegate that the viewport creates for itself until setDelegate replaces it.
 */
#pragma once

#include "DelegateImageOrganize.h"

// Cells without labels.
class DefaultDelegateImageOrganize : public DelegateImageOrganize
{
    Q_OBJECT
public:
    using DelegateImageOrganize::DelegateImageOrganize;

    void loadItemProperties(const QString xml, QMap<int, QVariant> *properties) override;
};

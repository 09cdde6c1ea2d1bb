#pragma once

#include "DialogBase.h"

// A dialog that can remember its geometry between runs, under a key, in the
// process-wide geometry store (DialogGeometryStore::current(); none: nothing
// is remembered).
class Dialog : public DialogBase
{
    Q_OBJECT

public:
    explicit Dialog(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    // Restores the geometry stored under the key when the dialog is shown and
    // stores it when the dialog is hidden. An empty key means the class name.
    void enableAutoSaveGeometry(const QString &key = QString());
    QString geometryKey() const { return mGeometryKey; }

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QString mGeometryKey;
    bool mAutoSaveGeometry = false;
};

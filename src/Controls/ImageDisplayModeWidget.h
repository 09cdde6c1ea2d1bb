#pragma once

#include <QList>
#include <QWidget>

class ImageDisplayProperties;
class QComboBox;

// The combo box of a picture's display type, offering the types it was
// built with and bound to a display type the caller owns.
class ImageDisplayModeWidget : public QWidget
{
    Q_OBJECT
public:
    ImageDisplayModeWidget(QWidget *parent, const QList<int> &allowedTypes);

    QComboBox *comboBox() const { return mCombo; }
    void bind(ImageDisplayProperties *properties);
    // Selects the entry of the type, when offered.
    void bindType(int *type);

signals:
    void modified();

public slots:
    void onTypeChange();

private:
    QComboBox *mCombo;
    int *mBoundType = nullptr;
};

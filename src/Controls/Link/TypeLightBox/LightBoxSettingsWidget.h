#pragma once

#include <QWidget>

class LightBoxSettingDatas;
class QComboBox;
class QSpinBox;

// The lightbox settings of a lightbox link: the largest size of the picture
// shown, its gallery group and its place in the group. The index is only
// editable with a group chosen, but keeps its value without one.
class LightBoxSettingsWidget : public QWidget
{
    Q_OBJECT
public:
    explicit LightBoxSettingsWidget(QWidget *parent = nullptr);

    // Shows the settings without announcing a change; a size or group not in
    // the lists selects no entry.
    void loadSettings(const LightBoxSettingDatas &settings);
    // Writes the choices; 0 for a list without selected entry.
    void storeSettings(LightBoxSettingDatas &settings) const;
    // The default size, no group, index 0.
    void reset();

    QComboBox *sizeCombo() const { return mSize; }
    QComboBox *groupCombo() const { return mGroup; }
    QSpinBox *indexBox() const { return mIndex; }

signals:
    void modified();

public slots:
    void onChangeGroup();

private:
    QWidget *captioned(const QString &caption, QWidget *control);

    QComboBox *mSize;
    QComboBox *mGroup;
    QSpinBox *mIndex;
};

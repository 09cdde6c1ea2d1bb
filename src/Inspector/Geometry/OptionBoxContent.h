#pragma once

#include <QWidget>

// The content of a geometry option box. A click on the box header and an
// edit in the content both end in the content's modified(), which the box
// announces as its own.
class OptionBoxContent : public QWidget
{
    Q_OBJECT
public:
    explicit OptionBoxContent(QWidget *parent = nullptr);

signals:
    void modified();

public slots:
    void onToggled(bool checked);

protected:
    // A word-wrapped explanation as the content's first line.
    void addDescription(const QString &text);
};

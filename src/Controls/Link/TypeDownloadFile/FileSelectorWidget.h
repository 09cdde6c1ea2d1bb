#pragma once

#include <QWidget>

class FileGetter;
class QLabel;
class WebFileSource;

// Chooses the project file of a file reference: a new one from disk or one
// already in the project; the label names the chosen file.
class FileSelectorWidget : public QWidget
{
    Q_OBJECT
public:
    explicit FileSelectorWidget(QWidget *parent = nullptr);

    // Binds the reference (not owned; null binds none) and shows its file.
    void setFileSource(WebFileSource *source);
    void updateLabelFile();

signals:
    void modified();

public slots:
    // Gives the bound reference the file; nothing without a bound reference.
    void setUuidFile(const QString &uid);
    void getNewFile();
    void selectFileInProject();

private:
    QString currentUid() const;

    QLabel *mLabel;
    WebFileSource *mSource = nullptr;
    FileGetter *mGetter;
};

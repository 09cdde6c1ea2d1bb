#pragma once

#include <QNetworkAccessManager>
#include <QStringList>

// The network access of the editor's web views: files only from the
// installed data folder and from the open project's folder, web addresses
// (web fonts, remote pictures) only read; every other request fails.
class EditorWebAccessManager : public QNetworkAccessManager
{
    Q_OBJECT
public:
    explicit EditorWebAccessManager(QObject *parent);

    // The manager of every editor view, a child of the application object.
    static EditorWebAccessManager *shared();

    // Whether a request of that kind for the URL is let through.
    static bool isAllowed(QNetworkAccessManager::Operation operation, const QUrl &url);

protected:
    QNetworkReply *createRequest(Operation operation, const QNetworkRequest &request,
                                 QIODevice *outgoingData) override;
};

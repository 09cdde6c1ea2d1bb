#pragma once

#include <QWidget>

class HtmlCode;
class HtmlCodeWidget;

// The online page of a video's tab: the embed code or address of the video.
class WidgetOnlineVideo : public QWidget
{
    Q_OBJECT
public:
    explicit WidgetOnlineVideo(QWidget *parent = nullptr);

    // Edits the record in place (not owned).
    void setHtmlCode(HtmlCode *code);
    HtmlCodeWidget *codeWidget() const { return mCode; }

signals:
    void modified();

private:
    HtmlCodeWidget *mCode;
};

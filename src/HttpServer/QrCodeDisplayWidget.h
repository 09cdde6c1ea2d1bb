#pragma once

#include <QString>
#include <QWidget>

#include <memory>

class QWebView;

// Draws a QR code of a text at the widget's size: a page of the compiled-in
// template ":/django_templates/visualizeQrCode.html", which carries the
// JavaScript generator, rendered in a web view. Mouse events pass through.
class QrCodeDisplayWidget : public QWidget
{
    Q_OBJECT
public:
    explicit QrCodeDisplayWidget(QWidget *parent);
    ~QrCodeDisplayWidget() override;

    // Stores the text, its white space collapsed, and draws its code.
    void setText(const QString &text);
    QString text() const { return mText; }
    QWebView *webView() const { return mView; }

    // The text as the page's script receives it: a JSON string whose "</"
    // cannot end the script element.
    static QString scriptString(const QString &text);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void redraw();

    class Template;
    QWebView *mView;
    std::unique_ptr<Template> mTemplate;
    QString mText;
};

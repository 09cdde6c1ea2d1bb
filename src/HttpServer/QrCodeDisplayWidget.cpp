/*
 * Turns a text into a QR code by filling an HTML template and loading the result into a web view.
 * The constructor compiles the template once; a new text or a new size then leads to redraw, which
 * renders the whole page again from the stored text and the current size.
 */
#include "QrCodeDisplayWidget.h"

#include "FileUtils.h"
#include "LogRecord.h"

#include <grantlee/context.h>
#include <grantlee/engine.h>
#include <grantlee/template.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebView>

namespace {

const char QR_TEMPLATE_PATH[] = ":/django_templates/visualizeQrCode.html";

} // namespace

// The engine and the compiled page, kept out of the header: Grantlee's
// headers need an older Qt API level than the rest of the program.
class QrCodeDisplayWidget::Template
{
public:
    // Declared before the page, so that it is destroyed after it.
    Grantlee::Engine engine;
    Grantlee::Template page;
};

QrCodeDisplayWidget::QrCodeDisplayWidget(QWidget *parent)
    : QWidget(parent), mView(new QWebView(this)), mTemplate(std::make_unique<Template>())
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mView);
    QString error;
    const QByteArray content = FileUtils::readFileContent(QString::fromLatin1(QR_TEMPLATE_PATH), &error);
    mTemplate->page =
        mTemplate->engine.newTemplate(QString::fromUtf8(content), QString::fromLatin1(QR_TEMPLATE_PATH));
    // A template that fails is only logged here; redraw tests the same error and leaves the view
    // blank.
    if (content.isEmpty() || mTemplate->page->error() != Grantlee::NoError)
        LOG_RECORD(LogRecord::Invariant)
            << "The QR-code page cannot be read: " << error << mTemplate->page->errorString();
}

// Defined here because the unique_ptr needs the complete Template type to delete it.
QrCodeDisplayWidget::~QrCodeDisplayWidget() = default;

QString QrCodeDisplayWidget::scriptString(const QString &text)
{
    // A QJsonDocument holds an array or an object, not a bare string, hence the wrapping: a"b
    // gives ["a\"b"], and without the brackets "a\"b".
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    // The array's brackets off: the string literal alone.
    QString literal = QString::fromUtf8(array.mid(1, array.size() - 2));
    // JavaScript reads an escaped slash as a plain one, so the text itself is unchanged.
    return literal.replace(QStringLiteral("</"), QStringLiteral("<\\/"));
}

void QrCodeDisplayWidget::setText(const QString &text)
{
    mText = text.simplified();
    redraw();
}

void QrCodeDisplayWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    redraw();
}

void QrCodeDisplayWidget::redraw()
{
    // Nothing is lost by returning: the text is stored, and the resize to a real size draws it.
    if (!size().isValid() || size().isEmpty())
        return;
    // Loads an empty page, so that the code of an earlier text does not stay visible.
    if (mText.isEmpty() || mTemplate->page->error() != Grantlee::NoError) {
        mView->setHtml(QString(), QUrl());
        return;
    }
    Grantlee::Context context;
    context.insert(QStringLiteral("QRCODE_TEXT"), scriptString(mText));
    context.insert(QStringLiteral("WIDTH"), QString::number(width()));
    context.insert(QStringLiteral("HEIGHT"), QString::number(height()));
    mView->setHtml(mTemplate->page->render(&context), QUrl());
}

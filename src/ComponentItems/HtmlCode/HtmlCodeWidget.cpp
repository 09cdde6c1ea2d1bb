#include "HtmlCodeWidget.h"

#include "CodeEditor/CodingTextEdit.h"
#include "ComponentItems/HtmlCode/HtmlCode.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

HtmlCodeWidget::HtmlCodeWidget(QWidget *parent)
    : QWidget(parent)
    , mDescription(new QLabel(this))
    , mLanguage(new QComboBox(this))
    , mLangDependant(new QCheckBox(tr("Code depends on the language"), this))
    , mEditor(new CodingTextEdit(this))
    , mEditButton(new QPushButton(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    mDescription->setWordWrap(true);
    layout->addWidget(mDescription);
    layout->addWidget(mLanguage);
    layout->addWidget(mLangDependant);
    mEditor->setObjectName(QStringLiteral("code_editor"));
    layout->addWidget(mEditor, 1);
    mEditButton->setObjectName(QStringLiteral("edit_code_button"));
    layout->addWidget(mEditButton, 0, Qt::AlignLeft);
    // No language is chosen until the record differs per language.
    mLanguage->setVisible(false);
    mLangDependant->setVisible(false);
    connect(mEditor, &CodingTextEdit::modified, this, &HtmlCodeWidget::onCodeEdited);
    connect(mEditButton, &QPushButton::clicked, this, [this] { mEditor->setFocus(); });
    setEnabled(false);
}

void HtmlCodeWidget::setHtmlCode(HtmlCode *code)
{
    mCode = code;
    const QSignalBlocker blocker(mEditor);
    mEditor->setPlainText(code ? code->code(QString()) : QString());
    setEnabled(code != nullptr);
}

void HtmlCodeWidget::setLangDependantVisible(bool visible)
{
    mLangDependant->setVisible(visible);
}

void HtmlCodeWidget::setLangChoiceVisible(bool visible)
{
    mLanguage->setVisible(visible);
}

void HtmlCodeWidget::setHighlighting(Highlighting kind)
{
    mEditor->setHighlighter(int(kind));
}

void HtmlCodeWidget::setDescription(const QString &text)
{
    mDescription->setText(text);
}

void HtmlCodeWidget::setEditButtonText(const QString &text)
{
    mEditButton->setText(text);
}

QString HtmlCodeWidget::descriptionText(CodeKind kind)
{
    switch (kind) {
    case CodeKind::Video:
        return tr("Description Video Component HTML code");
    case CodeKind::Htaccess:
        return tr("Directives written into the file .htaccess at the root of the published site.");
    }
    return QString();
}

QString HtmlCodeWidget::editButtonText(CodeKind kind)
{
    switch (kind) {
    case CodeKind::Video:
        return tr("Edit video code");
    case CodeKind::Htaccess:
        return tr("Edit htaccess content");
    }
    return QString();
}

void HtmlCodeWidget::onCodeEdited()
{
    if (!mCode)
        return;
    mCode->setCode(QString(), mEditor->toPlainText());
    emit modified();
}

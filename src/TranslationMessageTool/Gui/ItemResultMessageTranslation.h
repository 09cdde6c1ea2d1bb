#pragma once

#include "TranslationMessageTool/WrapperResultTranslationItem.h"

#include <QPointer>
#include <QWidget>

class PanelResultsTranslationMessage;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class SmtTranslationMessageWidget;
class TranslationMessageToolContext;

// One text found by the site-texts search: where it lives, its source and
// target texts side by side and its automatic-translation option. A click
// on one side opens an editor over it; a row whose text was edited is
// tinted red.
class ItemResultMessageTranslation : public QWidget
{
    Q_OBJECT

public:
    enum Side { SOURCE_SIDE = 0, TARGET_SIDE = 1 };

    // The panel and the context outlive the row.
    ItemResultMessageTranslation(PanelResultsTranslationMessage *panel,
                                 TranslationMessageToolContext *context,
                                 const WrapperResultTranslationItem &item, QWidget *parent = nullptr);

    const WrapperResultTranslationItem &item() const { return mItem; }
    SmtTranslationMessageWidget *editor() const { return mEditor; }
    int side() const { return mSide; }
    QPlainTextEdit *sourceView() const { return mSourceView; }
    QPlainTextEdit *targetView() const { return mTargetView; }
    QLabel *headerLabel() const { return mHeader; }
    QComboBox *optionBox() const { return mOption; }
    void closeEditor();

public slots:
    void onChangeOptionTranslate();
    void updateBackground();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void showTexts();
    void showHeader();
    void openEditor();
    QPlainTextEdit *viewOfSide() const;

    PanelResultsTranslationMessage *mPanel;
    TranslationMessageToolContext *mContext;
    WrapperResultTranslationItem mItem;
    QLabel *mHeader;
    QLabel *mKind;
    QPlainTextEdit *mSourceView;
    QPlainTextEdit *mTargetView;
    QComboBox *mOption;
    QString mEditLang;
    int mSide = SOURCE_SIDE;
    QPointer<SmtTranslationMessageWidget> mEditor;
};

/*
 * Drives the rich text widgets as a user would, through combo box signals, key presses, mouse
 * clicks and the clipboard, then checks the text data they leave. The tool box tests build text
 * and styles on the stack, join them in an SmtContext, open a SmartTextEditToolBox on it and read
 * the data back. The editor tests load a fragment with setEnhancedHtml and compare what
 * toPlainTextEnhanced puts in an SmtTextSaveContext. A function ending in _data supplies the rows
 * fetched by the test of the same name.
 */
#include "AdvPlainTextEdit.h"
#include "SmartTextEditToolBox.h"
#include "SmtContext.h"
#include "SmtDeportedBlockTextStyles.h"
#include "SmtStyleSelectionToolbar.h"
#include "SmtTextContainerData.h"
#include "SmtTextSaveContext.h"
#include "SmtWebfontContainer.h"
#include "WebFont_GFont_Datas.h"
#include "WidgetTestMain.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDateTime>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

// The edition tool box: the font family of a block, and style changes over
// a context with deported styles, which go to the styles shared by every
// caption, never to the edited text's own. The text editor: what of a
// stored fragment it shows and exports, and its style tool bar.
class TestRichTextGui : public QObject
{
    Q_OBJECT

private slots:
    void toolBoxEditsTheDeportedStyles();
    void familyChoiceDressesTheBlockInAWebFont();
    void theEditorKeepsOnlyAllowedMarkup_data();
    void theEditorKeepsOnlyAllowedMarkup();
    void typedAndPastedMarkupStaysText_data();
    void typedAndPastedMarkupStaysText();
    void theToolbarSetsAndShowsAStyle_data();
    void theToolbarSetsAndShowsAStyle();
    void typingOverAnAutomaticTranslationMakesItHandWritten_data();
    void typingOverAnAutomaticTranslationMakesItHandWritten();
};

void TestRichTextGui::toolBoxEditsTheDeportedStyles()
{
    SmtTextContainerData caption;
    // Two blocks are needed to tell an edit of the chosen block from one that also reaches its
    // neighbour. Both get text in en, the language set in the context.
    for (int i = 0; i < 2; ++i) {
        SmtTextBlockData block;
        block.getForceLangDatas(QStringLiteral("en")).setHtml(QStringLiteral("<p>caption</p>"));
        caption.appendBlock(block);
    }
    SmtDeportedBlockTextStyles styles;
    // Creates the shared styles for blocks 0 and 1, which are both read back through styleWrapper
    // below.
    styles.forceBlockCreation(2);
    SmtParagraphStyleWrapper paragraph;
    SmtContext context;
    context.langCode = QStringLiteral("en");
    context.textContainer = &caption;
    context.deportedBlockStyles = &styles;
    context.deportedParagraphStyle = &paragraph;
    // Taken before the box opens, so that any style written into the caption itself would show as
    // a difference at the end.
    const QString captionBefore = caption.toString();

    auto *box = new SmartTextEditToolBox(nullptr, &context);
    // The spy is attached after construction, so the count covers what follows: choosing the block
    // and the two combo choices.
    QSignalSpy modified(box, &SmartTextEditToolBox::modified);
    box->setCurrentBlock(1);
    auto *sizes = box->findChild<QComboBox *>(QStringLiteral("combo_font_size"));
    QVERIFY(sizes && sizes->isEnabled());
    // QComboBox emits activated for a user's choice, not for setCurrentIndex, so the signal is
    // emitted by hand. Its argument is an item index, which is why the size 24 is first looked up
    // with findData.
    emit sizes->activated(sizes->findData(24));
    auto *alignments = box->findChild<QComboBox *>(QStringLiteral("combo_valign"));
    QVERIFY(alignments);
    // Here the index itself is the value: item 2 must come back as alignment 2 from the paragraph
    // style.
    emit alignments->activated(2);

    // Without a screen in the context, the size is the one of every screen.
    QCOMPARE(styles.styleWrapper(1)->localStyle().fontSize(QStringLiteral("320")), 24);
    QCOMPARE(styles.styleWrapper(1)->localStyle().fontSize(QStringLiteral("960")), 24);
    // Block 0 was not the current block, so its shared style still has the default size.
    QCOMPARE(styles.styleWrapper(0)->localStyle().fontSize(QStringLiteral("960")),
             SmtStyleText::DEFAULT_FONT_SIZE);
    QCOMPARE(paragraph.paragraphStyle().currentVaLignNoResponsive(), 2);
    QCOMPARE(caption.toString(), captionBefore);
    // One signal for the size and one for the alignment; setCurrentBlock must add none.
    QCOMPARE(modified.count(), 2);
    // The context and the data it points to are locals of this function, so the box is closed
    // before they go out of scope.
    box->closeToolbox();
}

void TestRichTextGui::familyChoiceDressesTheBlockInAWebFont()
{
    SmtWebfontContainer fonts;
    // This is the single family in the container, which is why its index in the combo box must be
    // 0.
    fonts.insert(new WebFont_GFont_Datas(QStringLiteral("Roboto"), {QStringLiteral("regular")}));
    SmtTextContainerData text;
    text.appendBlock(SmtTextBlockData());
    SmtContext context;
    context.langCode = QStringLiteral("en");
    context.textContainer = &text;
    context.webfontContainer = &fonts;

    auto *box = new SmartTextEditToolBox(nullptr, &context);
    QSignalSpy modified(box, &SmartTextEditToolBox::modified);
    QSignalSpy localStyles(box, &SmartTextEditToolBox::localStylesChanged);
    auto *families = box->findChild<QComboBox *>(QStringLiteral("combo_font_family"));
    QVERIFY(families);
    // A new block has no family yet, and -1 is how QComboBox says that no item is current.
    QCOMPARE(families->currentIndex(), -1);
    const int roboto = families->findData(QStringLiteral("Roboto"), Qt::UserRole);
    QCOMPARE(roboto, 0);
    emit families->activated(roboto);

    // This context has no deported styles, unlike the previous test, so the choice must land in
    // the block's own local style.
    QCOMPARE(text.block(0).styleWrapper().localStyle().fontFamily(), QStringLiteral("Roboto"));
    // Emitting activated does not move a combo box, so an index of 0 here means the box refreshed
    // it from the block.
    QCOMPARE(families->currentIndex(), roboto);
    QCOMPARE(modified.count(), 1);
    QCOMPARE(localStyles.count(), 1);
    box->closeToolbox();
}

void TestRichTextGui::theEditorKeepsOnlyAllowedMarkup_data()
{
    // The number in data-link is an index into the links column; exportedLinks is the list that
    // the numbers in the exported fragment refer to.
    QTest::addColumn<QString>("fragment");
    QTest::addColumn<QList<QByteArray>>("links");
    QTest::addColumn<QString>("exported");
    QTest::addColumn<QList<QByteArray>>("exportedLinks");
    QTest::newRow("a link keeps its data")
        << "<p>go <a data-link=\"0\">there</a></p>" << QList<QByteArray>{"L0"}
        << "<p>go <a data-link=\"0\">there</a></p>" << QList<QByteArray>{"L0"};
    // Nothing points to L0, so the export keeps L1 alone. L1 is then at index 0, and the anchor's
    // data-link changes from 1 to 0 to match.
    QTest::newRow("an unused link is dropped, the next renumbered")
        << "<p><a data-link=\"1\">b</a></p>" << QList<QByteArray>{"L0", "L1"}
        << "<p><a data-link=\"0\">b</a></p>" << QList<QByteArray>{"L1"};
    // Index 3 lies beyond the empty list, so the anchor goes and its text stays.
    QTest::newRow("a link without data is its text")
        << "<p><a data-link=\"3\">t</a></p>" << QList<QByteArray>{} << "<p>t</p>" << QList<QByteArray>{};
    QTest::newRow("styles and paragraphs are kept")
        << "<p><strong>a</strong> <em>b</em></p><p><u>c</u> <s>d</s></p>" << QList<QByteArray>{}
        << "<p><strong>a</strong> <em>b</em></p><p><u>c</u> <s>d</s></p>" << QList<QByteArray>{};
    // Dropping just the script tags would leave alert(1) as visible text; the result must be ab.
    QTest::newRow("a stored script goes with its content")
        << "<p>a<script>alert(1)</script>b</p>" << QList<QByteArray>{} << "<p>ab</p>" << QList<QByteArray>{};
    QTest::newRow("a stored picture and its handler go")
        << "<p>x<img src=\"x\" onerror=\"alert(1)\"></p>" << QList<QByteArray>{} << "<p>x</p>"
        << QList<QByteArray>{};
}

void TestRichTextGui::theEditorKeepsOnlyAllowedMarkup()
{
    QFETCH(QString, fragment);
    QFETCH(QList<QByteArray>, links);
    QFETCH(QString, exported);
    QFETCH(QList<QByteArray>, exportedLinks);
    AdvPlainTextEdit edit;
    QSignalSpy modified(&edit, &AdvPlainTextEdit::modified);
    edit.setEnhancedHtml(fragment, links);
    // Loading a fragment is not a user's change and must not report one, even when markup was
    // dropped on the way.
    QCOMPARE(modified.count(), 0);
    // Checked on the editor's own document, since a clean export alone would not show that the
    // picture was kept out of the display.
    QVERIFY(!edit.document()->toHtml().contains("<img"));
    SmtTextSaveContext save;
    edit.toPlainTextEnhanced(save);
    QCOMPARE(save.html, exported);
    QCOMPARE(save.linkDatas, exportedLinks);
}

void TestRichTextGui::typedAndPastedMarkupStaysText_data()
{
    QTest::addColumn<bool>("paste");
    QTest::newRow("typed") << false;
    QTest::newRow("pasted as HTML") << true;
}

void TestRichTextGui::typedAndPastedMarkupStaysText()
{
    QFETCH(bool, paste);
    AdvPlainTextEdit edit;
    QSignalSpy modified(&edit, &AdvPlainTextEdit::modified);
    edit.setEnhancedHtml("<p>a</p>", {});
    // Puts the cursor behind the a, where the expected result has the markup.
    edit.moveCursor(QTextCursor::End);
    const QString markup = QStringLiteral("<b>x</b><script>alert(1)</script>");
    if (paste) {
        // The clipboard offers the markup both as HTML and as text. Taking the HTML form would
        // give a bold x instead of the literal tags. The clipboard takes ownership of the
        // QMimeData, so it is not deleted here.
        auto *data = new QMimeData();
        data->setHtml(markup);
        data->setText(markup);
        QApplication::clipboard()->setMimeData(data);
        edit.paste();
    } else {
        edit.insertPlainText(markup);
    }
    QVERIFY(modified.count() > 0);
    SmtTextSaveContext save;
    edit.toPlainTextEnhanced(save);
    // The HTML export escapes the angle brackets, while the plain text below holds the same
    // characters unescaped.
    QCOMPARE(save.html, QStringLiteral("<p>a&lt;b&gt;x&lt;/b&gt;&lt;script&gt;alert(1)&lt;/script&gt;</p>"));
    QCOMPARE(save.plainText, "a" + markup);
}

void TestRichTextGui::theToolbarSetsAndShowsAStyle_data()
{
    // The enumerator travels as an int, which QFETCH handles without a metatype declaration, and
    // is cast back in the test.
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("styled");
    QTest::newRow("bold") << int(AdvPlainTextEdit::CharStyle::Bold) << "<p><strong>word</strong></p>";
    QTest::newRow("italic") << int(AdvPlainTextEdit::CharStyle::Italic) << "<p><em>word</em></p>";
    QTest::newRow("underline") << int(AdvPlainTextEdit::CharStyle::Underline) << "<p><u>word</u></p>";
    QTest::newRow("strike-through") << int(AdvPlainTextEdit::CharStyle::StrikeOut) << "<p><s>word</s></p>";
}

// A click sets the style on the selection and the button shows it at the
// cursor; a second click clears it.
void TestRichTextGui::theToolbarSetsAndShowsAStyle()
{
    QFETCH(int, style);
    QFETCH(QString, styled);
    AdvPlainTextEdit edit;
    // Declared after the editor it works on, so it is destroyed first.
    SmtStyleSelectionToolbar toolbar(&edit);
    QToolButton *button = toolbar.button(AdvPlainTextEdit::CharStyle(style));
    QVERIFY(button);
    edit.setEnhancedHtml("<p>word</p>", {});
    QSignalSpy modified(&edit, &AdvPlainTextEdit::modified);
    edit.selectAll();
    QVERIFY(!button->isChecked());
    QTest::mouseClick(button, Qt::LeftButton);
    SmtTextSaveContext save;
    edit.toPlainTextEnhanced(save);
    QCOMPARE(save.html, styled);
    QVERIFY(modified.count() > 0);
    // Going to the start drops the selection. One step right puts the cursor after the w, and Qt
    // takes the format at a cursor from the character before it, so the button must show the
    // style.
    edit.moveCursor(QTextCursor::Start);
    edit.moveCursor(QTextCursor::Right);
    QVERIFY(button->isChecked());
    edit.selectAll();
    QTest::mouseClick(button, Qt::LeftButton);
    // The same save context is filled again; the second export must replace the first, not add to
    // it.
    edit.toPlainTextEnhanced(save);
    QCOMPARE(save.html, QStringLiteral("<p>word</p>"));
    QVERIFY(!button->isChecked());
}

void TestRichTextGui::typingOverAnAutomaticTranslationMakesItHandWritten_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("byHand");
    // With an empty string keyClicks sends no key, so this row shows that opening and closing the
    // box alone does not claim the text.
    QTest::newRow("opened and closed: still the service's") << "" << false;
    QTest::newRow("a word typed: written by hand") << " indeed" << true;
}

// The edition tool box over an English block as the automatic translation
// leaves it: only a change the user makes marks it as written by hand.
void TestRichTextGui::typingOverAnAutomaticTranslationMakesItHandWritten()
{
    QFETCH(QString, typed);
    QFETCH(bool, byHand);
    const QString en = QStringLiteral("en");
    SmtTextContainerData text;
    SmtTextBlockData block;
    SmtTextTranslatableItem &translation = block.getForceLangDatas(en);
    translation.setHtml(QStringLiteral("<p>Good <strong>morning</strong></p>"));
    translation.setMd5_TranslationSource(QStringLiteral("ebc58ab2cb4848d04ec23d83f7ddf985"));
    translation.setDateAutoTranslation(QDateTime::currentDateTimeUtc());
    text.appendBlock(block);
    const SmtTextTranslatableItem *english = text.block(0).datas().find(en);
    // Makes sure the starting state is right; otherwise the row with typing could pass without the
    // typing having any effect.
    QVERIFY(!english->isWrittenByHand());
    // A hand comes after the service, however fast the machine.
    QTRY_VERIFY_WITH_TIMEOUT(QDateTime::currentDateTimeUtc() > english->dateAutoTranslation(), TEST_WAIT_MS);
    SmtContext context;
    context.langCode = en;
    context.textContainer = &text;

    auto *box = new SmartTextEditToolBox(nullptr, &context);
    auto *editor = box->findChild<QTextEdit *>(QStringLiteral("edit_block_0"));
    QVERIFY(editor);
    // Typed text must follow the existing words: the second row gives Good morning indeed.
    editor->moveCursor(QTextCursor::End);
    QTest::keyClicks(editor, typed);
    box->closeToolbox();

    // Looked up again because the edit may have changed the container that the earlier pointer
    // leads into.
    english = text.block(0).datas().find(en);
    QCOMPARE(english->toPlainText(), QStringLiteral("Good morning") + typed);
    QCOMPARE(english->isWrittenByHand(), byHand);
}

WIDGET_TEST_MAIN(TestRichTextGui)
#include "tst_richtextgui.moc"

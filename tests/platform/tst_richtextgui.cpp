#include "SmartTextEditToolBox.h"
#include "SmtContext.h"
#include "SmtDeportedBlockTextStyles.h"
#include "SmtTextContainerData.h"
#include "SmtWebfontContainer.h"
#include "WebFont_GFont_Datas.h"
#include "WidgetTestMain.h"

#include <QComboBox>
#include <QSignalSpy>
#include <QTest>

// The edition tool box: the font family of a block, and style changes over
// a context with deported styles, which go to the styles shared by every
// caption, never to the edited text's own.
class TestRichTextGui : public QObject
{
    Q_OBJECT

private slots:
    void toolBoxEditsTheDeportedStyles();
    void familyChoiceDressesTheBlockInAWebFont();
};

void TestRichTextGui::toolBoxEditsTheDeportedStyles()
{
    SmtTextContainerData caption;
    for (int i = 0; i < 2; ++i) {
        SmtTextBlockData block;
        block.getForceLangDatas(QStringLiteral("en")).setHtml(QStringLiteral("<p>caption</p>"));
        caption.appendBlock(block);
    }
    SmtDeportedBlockTextStyles styles;
    styles.forceBlockCreation(2);
    SmtParagraphStyleWrapper paragraph;
    SmtContext context;
    context.langCode = QStringLiteral("en");
    context.textContainer = &caption;
    context.deportedBlockStyles = &styles;
    context.deportedParagraphStyle = &paragraph;
    const QString captionBefore = caption.toString();

    auto *box = new SmartTextEditToolBox(nullptr, &context);
    QSignalSpy modified(box, &SmartTextEditToolBox::modified);
    box->setCurrentBlock(1);
    auto *sizes = box->findChild<QComboBox *>(QStringLiteral("combo_font_size"));
    QVERIFY(sizes && sizes->isEnabled());
    emit sizes->activated(sizes->findData(24));
    auto *alignments = box->findChild<QComboBox *>(QStringLiteral("combo_valign"));
    QVERIFY(alignments);
    emit alignments->activated(2);

    QCOMPARE(styles.styleWrapper(1)->localStyle().fontSize(), 24);
    QCOMPARE(styles.styleWrapper(0)->localStyle().fontSize(), SmtStyleText().fontSize());
    QCOMPARE(paragraph.paragraphStyle().currentVaLignNoResponsive(), 2);
    QCOMPARE(caption.toString(), captionBefore);
    QCOMPARE(modified.count(), 2);
    box->closeToolbox();
}

void TestRichTextGui::familyChoiceDressesTheBlockInAWebFont()
{
    SmtWebfontContainer fonts;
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
    QCOMPARE(families->currentIndex(), -1);
    const int roboto = families->findData(QStringLiteral("Roboto"), Qt::UserRole);
    QCOMPARE(roboto, 0);
    emit families->activated(roboto);

    QCOMPARE(text.block(0).styleWrapper().localStyle().fontFamily(), QStringLiteral("Roboto"));
    QCOMPARE(families->currentIndex(), roboto);
    QCOMPARE(modified.count(), 1);
    QCOMPARE(localStyles.count(), 1);
    box->closeToolbox();
}

WIDGET_TEST_MAIN(TestRichTextGui)
#include "tst_richtextgui.moc"

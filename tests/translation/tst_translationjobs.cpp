/*
 * Shows the dialog that asks which languages to translate again, then runs the check, apply and
 * reset passes through their progress dialogs. Each test builds its own bench and lends its
 * project to the dialogs as a bare pointer, so the bench is declared first and outlives them. The
 * worker dialogs share one sequence: a filled record goes in through setInfos, exec runs the pass,
 * and infos gives the record back.
 */
#include "AutoTranslator/ApplyTrWorkerDialog.h"
#include "AutoTranslator/CheckTrWorkerDialog.h"
#include "AutoTranslator/ResetTrWorkerDialog.h"
#include "AutoTranslator/ResetTranslationsDialog.h"
#include "EditorTestMain.h"
#include "TranslationBench.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QtTest>

namespace {

// The dialog's select-all box and its language boxes, in order.
QCheckBox *selectAllBox(ResetTranslationsDialog &dialog)
{
    for (QCheckBox *box : dialog.findChildren<QCheckBox *>()) {
        // A box without the lng_key property is taken for select-all, so every language box must
        // carry one.
        if (!box->property("lng_key").isValid())
            return box;
    }
    return nullptr;
}

QList<QCheckBox *> languageBoxes(ResetTranslationsDialog &dialog)
{
    // Keeps the order of findChildren, on which the tests rely: with targets en and de, index 1 is
    // de.
    QList<QCheckBox *> boxes;
    for (QCheckBox *box : dialog.findChildren<QCheckBox *>()) {
        if (box->property("lng_key").isValid())
            boxes << box;
    }
    return boxes;
}

void clickOk(ResetTranslationsDialog &dialog)
{
    dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
}

} // namespace

// The translation passes behind their progress dialogs, and the choice of
// the languages to translate again.
class TestTranslationJobs : public QObject
{
    Q_OBJECT

private slots:
    void oneTargetLanguageShowsNoSelectAll();
    void okWaitsForAChosenLanguage();
    void selectAllFollowsTheLanguages();
    void jobsRunTheirPassAndGiveTheRecordBack();
};

void TestTranslationJobs::oneTargetLanguageShowsNoSelectAll()
{
    TranslationBench bench;
    QVERIFY(bench.project);
    ResetTranslationsDialog dialog(nullptr, bench.project.get());
    dialog.show();
    QVERIFY(selectAllBox(dialog));
    // A child of a hidden window is never visible, so this says something about the box only
    // because show() came first.
    QVERIFY(!selectAllBox(dialog)->isVisible());
    QCOMPARE(languageBoxes(dialog).size(), 1);
    QCOMPARE(languageBoxes(dialog).first()->property("lng_key").toString(), QStringLiteral("en"));
}

void TestTranslationJobs::okWaitsForAChosenLanguage()
{
    TranslationBench bench({QStringLiteral("en"), QStringLiteral("de")});
    QVERIFY(bench.project);
    ResetTranslationsDialog dialog(nullptr, bench.project.get());
    dialog.show();
    clickOk(dialog);
    QVERIFY(dialog.isVisible());
    // A QDialog starts with Rejected as its result, so the visibility test above is what proves
    // that OK did not close it.
    QCOMPARE(dialog.result(), int(QDialog::Rejected));

    languageBoxes(dialog).at(1)->setChecked(true);
    clickOk(dialog);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.selectedLanguages(), QStringList{"de"});
}

void TestTranslationJobs::selectAllFollowsTheLanguages()
{
    TranslationBench bench({QStringLiteral("en"), QStringLiteral("de")});
    QVERIFY(bench.project);
    ResetTranslationsDialog dialog(nullptr, bench.project.get());
    dialog.show();
    QCheckBox *all = selectAllBox(dialog);
    const QList<QCheckBox *> boxes = languageBoxes(dialog);
    QVERIFY(all->isVisible());
    QCOMPARE(boxes.size(), 2);

    // If updating select-all wrote back to the languages, ticking the first would tick the second
    // and the partial state would never appear.
    boxes.at(0)->setChecked(true);
    QCOMPARE(all->checkState(), Qt::PartiallyChecked);
    boxes.at(1)->setChecked(true);
    QCOMPARE(all->checkState(), Qt::Checked);
    boxes.at(0)->setChecked(false);
    QCOMPARE(all->checkState(), Qt::PartiallyChecked);

    // Starts from the partial state, with only the second language ticked. Qt counts a partial box
    // as checked, so this is a real change and not a call without effect.
    all->setChecked(false);
    QCOMPARE(all->checkState(), Qt::Unchecked);
    QVERIFY(!boxes.at(0)->isChecked() && !boxes.at(1)->isChecked());
    all->setChecked(true);
    QCOMPARE(all->checkState(), Qt::Checked);
    QVERIFY(boxes.at(0)->isChecked() && boxes.at(1)->isChecked());
}

void TestTranslationJobs::jobsRunTheirPassAndGiveTheRecordBack()
{
    TranslationBench bench({QStringLiteral("en"), QStringLiteral("de")});
    QVERIFY(bench.project);
    bench.addText(QStringLiteral("Bonjour"));

    CheckTrWorkerDialog check(nullptr);
    InfoProcessingCheckTr checkInfos;
    checkInfos.project = bench.project.get();
    check.setInfos(checkInfos);
    QVERIFY(check.exec());
    const InfoProcessingCheckTr found = check.infos();
    // The added text alone gives two items, one for en and one for de; other texts of the project
    // may add more.
    QVERIFY(found.nbTextsToTranslate >= 2);
    QCOMPARE(found.nbTextsToTranslate, bench.check().nbTextsToTranslate);

    ApplyTrWorkerDialog apply(nullptr);
    InfoProcessingApplyTr applyInfos;
    applyInfos.project = bench.project.get();
    applyInfos.contexts = TranslationBench::processed(found);
    apply.setInfos(applyInfos);
    QVERIFY(apply.exec());
    QCOMPARE(bench.check().nbTextsToTranslate, qint64(0));

    ResetTrWorkerDialog reset(nullptr);
    InfoProcessingResetTr resetInfos;
    resetInfos.project = bench.project.get();
    resetInfos.langCodes = QStringList{"de"};
    reset.setInfos(resetInfos);
    QVERIFY(reset.exec());
    QVERIFY2(reset.infos().success, qPrintable(reset.infos().errorMessage));
    const InfoProcessingCheckTr again = bench.check();
    // Every text had been offered for both languages, so resetting de brings back half: 2 items
    // found would give 1.
    QCOMPARE(again.nbTextsToTranslate, found.nbTextsToTranslate / 2);
    for (const TrInputItem &item : again.inputItems)
        QCOMPARE(item.isoLangTarget(), QStringLiteral("de"));
}

EDITOR_TEST_MAIN(TestTranslationJobs)
#include "tst_translationjobs.moc"

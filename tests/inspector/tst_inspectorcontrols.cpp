/*
 * Exercises the inspector's check box controls: an expandable group box driven by its header check
 * box, and a switch whose caption must survive every state change. Each test builds its own
 * control, attaches its signal spy after the setup it does not want counted, then acts and
 * compares the resulting state with the number of signals. Tests with a _data() slot run once per
 * row of it.
 */
#include "CheckBox.h"
#include "EditorTestMain.h"
#include "Inspector/CheckBoxSwitchLangDependant.h"
#include "Inspector/GroupBoxExpandableInspector.h"

#include <QSignalSpy>

class TestInspectorControls : public QObject
{
    Q_OBJECT

private slots:
    void setCheckedMutedExpandsSilently_data()
    {
        QTest::addColumn<bool>("checked");
        QTest::newRow("checked expands") << true;
        QTest::newRow("unchecked collapses") << false;
    }
    void setCheckedMutedExpandsSilently()
    {
        QFETCH(bool, checked);
        GroupBoxExpandableInspector box(QStringLiteral("Shadow"));
        // Starts from the opposite state, so the muted call under test is a real change in both
        // rows. A new box is unchecked, and the "unchecked collapses" row would otherwise pass
        // without anything happening.
        box.setCheckedMuted(!checked);
        QSignalSpy toggled(&box, &GroupBoxExpandableInspector::toggled);

        box.setCheckedMuted(checked);
        QCOMPARE(box.isChecked(), checked);
        QCOMPARE(box.isExpanded(), checked);
        QCOMPARE(toggled.count(), 0);
    }

    void headerToggleIsRelayed()
    {
        GroupBoxExpandableInspector box(QStringLiteral("Shadow"));
        QSignalSpy toggled(&box, &GroupBoxExpandableInspector::toggled);
        box.checkBox()->click();
        QCOMPARE(toggled.count(), 1);
        QCOMPARE(toggled.first().first().toBool(), true);
        QVERIFY(box.isExpanded());
        QCOMPARE(box.checkBox()->font().weight(), 50);
    }

    void contentChangeIsAnnouncedUnlessMuted_data()
    {
        QTest::addColumn<bool>("muted");
        QTest::addColumn<int>("announced");
        QTest::newRow("a box announces its content's change") << false << 1;
        QTest::newRow("a muted box announces nothing") << true << 0;
    }
    void contentChangeIsAnnouncedUnlessMuted()
    {
        QFETCH(bool, muted);
        QFETCH(int, announced);
        GroupBoxExpandableInspector box(QStringLiteral("Border"));
        // An inner option box is a content with its own modified().
        auto *inner = new GroupBoxExpandableInspector(QStringLiteral("Corner"));
        box.setContentWidget(inner);
        box.setMuted(muted);
        QSignalSpy modified(&box, &GroupBoxExpandableInspector::modified);

        // Triggers the inner box alone: the count of 1 can come only from the outer box relaying
        // its content's modified().
        inner->onGroupBoxModify();
        QCOMPARE(modified.count(), announced);
        QCOMPARE(box.content(), inner);
    }

    void langDependantSwitchSaysWhatItTurnsOn()
    {
        CheckBoxSwitchLangDependant dependant;
        QCOMPARE(dependant.text(), QStringLiteral("Lang dependant"));
        dependant.click();
        QVERIFY(dependant.isChecked());
        QCOMPARE(dependant.text(), QStringLiteral("Lang dependant"));
        // Goes back to unchecked, so the caption is compared in both states.
        dependant.setCheckedMuted(false);
        QCOMPARE(dependant.text(), QStringLiteral("Lang dependant"));
    }
};

EDITOR_TEST_MAIN(TestInspectorControls)
#include "tst_inspectorcontrols.moc"

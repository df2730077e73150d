// SPDX-License-Identifier: MIT
#include "hostservices.h"
#include "hostshell.h"
#include "modeledit.h"
#include "scenemodel.h"

#include <QSignalSpy>
#include <QtTest>

// The host's model editing objects on the simulated scene: the selection
// they act on, their records, silence under the lock, and the values they
// refuse.
class TestModelEditing : public QObject
{
    Q_OBJECT

private:
    // Lives for one test function or data row: init() creates it and cleanup() sets it back to
    // null.
    HostServices *m_services = nullptr;
    SceneModel *scene() const { return m_services->scene(); }
    // Looks up a registered object by name as type T. The callers use the result directly, so
    // objectsAreRegistered() is the test that reports a missing name plainly.
    template<typename T> T *object(const char *name) const { return m_services->contextObject<T>(QLatin1String(name)); }

private slots:
    // Every test starts with two cubes. The second, index 1, is the selected one the editing
    // objects act on; it stands at x = -20 and the first at x = -60, values the tests below
    // compare against.
    void init()
    {
        m_services = new HostServices({QString(), QString(), false}, this);
        scene()->addModel(QStringLiteral("cube"));
        scene()->addModel(QStringLiteral("cube"));
    }
    // Deleting here gives the next row a fresh scene. The parent passed in init() causes no second
    // deletion, because a QObject leaves its parent's child list when it is destroyed.
    void cleanup()
    {
        delete m_services;
        m_services = nullptr;
    }

    void objectsAreRegistered()
    {
        // The name doubles as the failure message, so a failed run tells which object is missing.
        for (const char *name : {"hostMove", "hostRotate", "hostScale", "hostMirror", "hostClone", "hostSplit",
                                 "hostSupport", "hostTopTools", "hostTools", "hostSideTools"})
            QVERIFY2(m_services->contextObject(QLatin1String(name)), name);
    }

    // Moves the selected model once under the lock and once without it. The lock silences the
    // signal only: the model still moves and the write is still recorded.
    void moveActsOnSelectionAndRecords()
    {
        auto *move = object<HostMove>("hostMove");
        QSignalSpy changed(move, &HostMove::positionChanged);
        move->blockSignalMoveChanged(true);
        move->setPosition(QVector3D(50, 0, 0));
        move->blockSignalMoveChanged(false);
        QCOMPARE(changed.count(), 0);
        // Only the selected cube moved; the other keeps the place it was given when added.
        QCOMPARE(scene()->models().at(1).position.x(), 50.f);
        QCOMPARE(scene()->models().at(0).position.x(), -60.f);
        const QVariantList writes = move->writes();
        // Three calls give three records: the block, the position and the unblock. The middle one
        // must be marked as made under the lock.
        QCOMPARE(writes.size(), 3);
        QCOMPARE(writes.at(1).toMap().value("member").toString(), QStringLiteral("position"));
        QVERIFY(writes.at(1).toMap().value("locked").toBool());
        // The lock is off again, so this write raises the count from 0 to 1.
        move->setPosition(QVector3D(40, 0, 0));
        QCOMPARE(changed.count(), 1);
    }

    // A value that is refused must leave the model exactly as it was: the position stays at -20
    // and the scale at 1.
    void notANumberRefused()
    {
        auto *move = object<HostMove>("hostMove");
        // One bad component is enough to refuse the whole vector.
        move->setPosition(QVector3D(qQNaN(), 0, 0));
        QCOMPARE(scene()->models().at(1).position.x(), -20.f);
        auto *scale = object<HostScale>("hostScale");
        // Infinity and zero are both refused. The single check after the two calls covers both,
        // since either one taking effect would show in the scale.
        scale->setScale(QVector3D(qInf(), 1, 1));
        scale->setScale(QVector3D(0, 1, 1));
        QCOMPARE(scene()->models().at(1).scale, QVector3D(1, 1, 1));
    }

    void sizeBecomesFactor()
    {
        auto *scale = object<HostScale>("hostScale");
        const QVector3D org = scale->orgSize();
        // The wanted size is turned into a factor of the original size: twice org.x() gives 2 on
        // x, while y and z keep their size and so get 1.
        scale->setSize(QVector3D(org.x() * 2, org.y(), org.z()));
        QCOMPARE(scale->scale(), QVector3D(2, 1, 1));
        QCOMPARE(scale->size().x(), org.x() * 2);
    }

    // The count is a QVariant because it may come as a number or as text. The second column is the
    // total after one call, starting from two cubes: 3 gives 5, and a refused count leaves 2.
    void cloneCounts_data()
    {
        QTest::addColumn<QVariant>("count");
        QTest::addColumn<int>("models");
        QTest::newRow("3") << QVariant(3) << 5;
        QTest::newRow("text 2") << QVariant("2") << 4;
        QTest::newRow("0") << QVariant(0) << 2;
        // A count over the limit is refused as a whole, not cut down to the largest one allowed.
        QTest::newRow("10") << QVariant(10) << 2;
        QTest::newRow("empty") << QVariant(QString()) << 2;
    }
    void cloneCounts()
    {
        QFETCH(QVariant, count);
        QFETCH(int, models);
        object<HostClone>("hostClone")->clone(count);
        QCOMPARE(scene()->modelCount(), models);
        // A total of 2 marks a refused row, and the user must be told so.
        if (models == 2)
            QVERIFY(m_services->shell()->lastNotice().contains(QLatin1String("nothing cloned")));
        // The receiver has to treat the count the same way, so the same number is added once more:
        // for 3 the total goes 2, 5, 8, and for a refused count it stays 2.
        m_services->receiver()->clone(count);
        QCOMPARE(scene()->modelCount(), models + (models - 2));
    }

    void splitCutsAtThePlane()
    {
        auto *split = object<HostSplit>("hostSplit");
        // Read before the cut, since index 1 holds a smaller piece afterwards.
        const double height = scene()->models().at(1).height;
        split->setActive(true);
        QVERIFY(scene()->cuttingPlaneShown());
        // With the plane at a quarter of the height, the quarter piece takes over index 1 and the
        // three-quarter piece is added at index 2.
        split->setPosition(QVector3D(0, 0, float(height / 4)));
        split->split();
        QCOMPARE(scene()->modelCount(), 3);
        QCOMPARE(scene()->models().at(1).height, height / 4);
        QCOMPARE(scene()->models().at(2).height, height * 3 / 4);
        // At z = 500 the plane cuts nothing, so split() must add no model.
        split->setPosition(QVector3D(0, 0, 500));
        split->split();
        QCOMPARE(scene()->modelCount(), 3);
    }

    // Both ends of the range 0 to 90 are accepted, and -1 and 91 are the nearest whole values
    // outside it.
    void supportsAndAngles_data()
    {
        QTest::addColumn<QVariant>("angle");
        QTest::addColumn<bool>("made");
        QTest::newRow("50") << QVariant(50) << true;
        QTest::newRow("0") << QVariant(0) << true;
        QTest::newRow("90") << QVariant(90) << true;
        QTest::newRow("-1") << QVariant(-1) << false;
        QTest::newRow("91") << QVariant(91) << false;
        // Every ordered comparison with NaN is false, so a test of the form "below 0 or above 90"
        // alone would let it through.
        QTest::newRow("NaN") << QVariant(qQNaN()) << false;
        QTest::newRow("text -") << QVariant("-") << false;
    }
    void supportsAndAngles()
    {
        QFETCH(QVariant, angle);
        QFETCH(bool, made);
        auto *support = object<HostSupport>("hostSupport");
        support->autoAddSupport(4, angle, false);
        QCOMPARE(support->hasSupport(), made);
        // Also runs for the refused rows, so removing supports when there are none must work too.
        support->removeAll();
        QVERIFY(!support->hasSupport());
    }

    void damagedPartUntilRepair()
    {
        scene()->addModel(QStringLiteral("damaged"));
        QCOMPARE(scene()->damagedCount(), 1);
        // The new part has to be the selected one for selectionInfo() to describe it. The edge
        // count is given as text, not as a number.
        QCOMPARE(scene()->selectionInfo().value("errorEdges").toString(), QStringLiteral("6"));
        m_services->receiver()->repairModel();
        QCOMPARE(scene()->damagedCount(), 0);
    }

    void toolIconsFollowTheTheme()
    {
        auto *tools = m_services->contextObject<ToolListModel>(QStringLiteral("hostTools"));
        const QModelIndex first = tools->index(0);
        QCOMPARE(tools->data(first, ToolListModel::EnabledIconRole).toString(),
                 QStringLiteral("qrc:/UI/photo/move.png"));
        // Placed just before the theme change, so only that change is counted.
        QSignalSpy changed(tools, &QAbstractItemModel::dataChanged);
        m_services->shell()->setTheme(1);
        // The list reports the new icons with one dataChanged, not with one for each row.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(tools->data(first, ToolListModel::PressedIconRole).toString(),
                 QStringLiteral("qrc:/UI/photo/move2_d.png"));
        QCOMPARE(tools->data(first, ToolListModel::DisabledIconRole).toString(),
                 QStringLiteral("qrc:/UI/photo/move2_f.png"));
    }

    // Move can be used only while a model is selected, whereas Pick needs no selection.
    void checkSelectFollowsSelection()
    {
        auto *tools = m_services->contextObject<ToolListModel>(QStringLiteral("hostTools"));
        auto *top = m_services->contextObject<ToolListModel>(QStringLiteral("hostTopTools"));
        auto *move = qobject_cast<HostTool *>(tools->tool(QStringLiteral("Move")));
        auto *pick = qobject_cast<HostTool *>(top->tool(QStringLiteral("Pick")));
        QVERIFY(move && pick);
        QVERIFY(move->checkSelect());
        // Index -1 selects no model at all.
        scene()->selectOnly(-1);
        QVERIFY(!move->checkSelect());
        QVERIFY(pick->checkSelect());
    }

    void sideToolsHoldBothGroupsOfUsableTools()
    {
        auto *tools = m_services->contextObject<ToolListModel>(QStringLiteral("hostTools"));
        auto *top = m_services->contextObject<ToolListModel>(QStringLiteral("hostTopTools"));
        auto *side = m_services->contextObject<ToolListModel>(QStringLiteral("hostSideTools"));
        QVERIFY(side);
        QStringList names;
        for (int row = 0; row < side->rowCount(); ++row)
            names << side->data(side->index(row), ToolListModel::NameRole).toString();
        // The order matters: Pick from the top tools comes first, then the tools of the icon
        // strip.
        QCOMPARE(names, (QStringList {"Pick", "Move", "Rotate", "Scale", "Mirror", "Clone", "Split", "Support"}));
        // the same tool objects as the icon strip's
        QCOMPARE(side->tool(QStringLiteral("Pick")), top->tool(QStringLiteral("Pick")));
        QCOMPARE(side->tool(QStringLiteral("Split")), tools->tool(QStringLiteral("Split")));
        // tool() gives null for a name the list does not hold.
        QVERIFY(!side->tool(QStringLiteral("Lay Flat")));
        // Row 1 is Move in the order checked above, and its source is the popup to load.
        QCOMPARE(side->data(side->index(1), ToolListModel::SourceRole).toString(),
                 QStringLiteral("qrc:/host/qml/tools/MovePopup.qml"));
    }
};

QTEST_MAIN(TestModelEditing)
#include "tst_modelediting.moc"

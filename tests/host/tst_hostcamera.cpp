// SPDX-License-Identifier: MIT
// The host camera (named views, drag, the view cube's poses) and the scene's
// tree for the model list (rows following the scene, selection both ways).
#include "command.h"
#include "commandcatalogue.h"
#include "hostcamera.h"
#include "hostservices.h"
#include "hostshell.h"
#include "scenemodel.h"
#include "scenetreemodel.h"

#include <QItemSelectionModel>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>
#include <limits>

namespace {
// The error is the length of the difference, so small errors on the three axes add up. A NaN in
// either vector makes the comparison false, so a broken pose fails the check.
bool near(const QVector3D &a, const QVector3D &b)
{
    return (a - b).length() < 1e-4f;
}
QString text(const QVector3D &v)
{
    return QStringLiteral("(%1, %2, %3)").arg(v.x()).arg(v.y()).arg(v.z());
}

// A model list as far as the host sees it: the selection model by name and
// the signal and function the host uses.
class FakeList : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject *model READ model WRITE setModel)
public:
    FakeList()
    {
        // Starts without a model; one comes in later through the model property. As a child of the
        // list, the selection model dies with it and can be found by its object name.
        selection = new QItemSelectionModel(nullptr, this);
        selection->setObjectName(QStringLiteral("selectModelSelection"));
        // Sends the whole current selection, not the difference that selectionChanged carries, so
        // a receiver can replace its own selection with it.
        connect(selection, &QItemSelectionModel::selectionChanged, this,
                [this] { emit selectModels(QVariant::fromValue(selection->selectedIndexes())); });
    }
    QObject *model() const { return selection->model(); }
    // An object that is no item model casts to null, which leaves the selection without a model.
    void setModel(QObject *m) { selection->setModel(qobject_cast<QAbstractItemModel *>(m)); }
    // Only counts, so a test can compare the number before and after a step to see whether the
    // host called back into the list.
    Q_INVOKABLE void updateCheckboxStatus() { ++checkboxUpdates; }

    QItemSelectionModel *selection;
    int checkboxUpdates = 0;

signals:
    void selectModels(const QVariant &indexs);
};
} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// test of the same name. The tests build their own camera, scene or services, so none depends on
// another having run.
class TestHostCamera : public QObject
{
    Q_OBJECT
private slots:
    void namedViews_data();
    void namedViews();
    void viewMenuMovesCamera();
    void followCubeConverts();
    void followCubeRefusesBadPoses_data();
    void followCubeRefusesBadPoses();
    void orbitTurnsAboutZ();
    void planFromTop();
    void languageCommand();

    void treeFollowsScene();
    void listSelectionReachesScene();
    void sceneSelectionReachesList();
    void sliceFollowsList();
};

// The direction points from the centre towards the camera: the front camera stands on the negative
// y side. Azimuth counts from there towards positive x, so (1, 0, 0) is 90 and (-1, 0, 0) is -90.
void TestHostCamera::namedViews_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVector3D>("direction");
    QTest::addColumn<QVector3D>("up");
    QTest::addColumn<double>("azimuth");
    QTest::addColumn<double>("elevation");
    QTest::newRow("front") << "front" << QVector3D(0, -1, 0) << QVector3D(0, 0, 1) << 0.0 << 0.0;
    QTest::newRow("back") << "back" << QVector3D(0, 1, 0) << QVector3D(0, 0, 1) << 180.0 << 0.0;
    QTest::newRow("left") << "left" << QVector3D(-1, 0, 0) << QVector3D(0, 0, 1) << -90.0 << 0.0;
    QTest::newRow("right") << "right" << QVector3D(1, 0, 0) << QVector3D(0, 0, 1) << 90.0 << 0.0;
    QTest::newRow("top") << "top" << QVector3D(0, 0, 1) << QVector3D(0, 1, 0) << 0.0 << 90.0;
    // Straight up or down has no horizontal part, so the up vector decides the azimuth. Tilting
    // the front camera to the top turns its up to (0, 1, 0), hence 0 there. Tilting it to the
    // bottom gives (0, -1, 0), so the opposite up used here means 180.
    QTest::newRow("bottom") << "bottom" << QVector3D(0, 0, -1) << QVector3D(0, 1, 0) << 180.0 << -90.0;
}

void TestHostCamera::namedViews()
{
    QFETCH(QString, name);
    QFETCH(QVector3D, direction);
    QFETCH(QVector3D, up);
    QFETCH(double, azimuth);
    QFETCH(double, elevation);
    HostCamera camera;
    QSignalSpy moved(&camera, &HostCamera::moved);
    camera.setView(name);
    QVERIFY2(near(camera.direction(), direction), qPrintable(text(camera.direction())));
    QVERIFY(near(camera.up(), up));
    QCOMPARE(camera.viewName(), name);
    QCOMPARE(moved.count(), 1);
    // Compares the angles modulo 360. If the camera reports 270 for an expected -90, the
    // difference is 360; plus 540 is 900, modulo 360 is 180, less 180 is 0. The 540 also keeps the
    // argument of fmod positive, since fmod keeps the sign of its input.
    QVERIFY(qAbs(std::fmod(camera.azimuth() - azimuth + 540.0, 360.0) - 180.0) < 1e-3);
    QVERIFY(qAbs(camera.elevation() - elevation) < 1e-3);
}

void TestHostCamera::viewMenuMovesCamera()
{
    HostServices services;
    // Looked up by its context name, so this is the camera that the menu commands must act on; a
    // second instance would leave the spy below at zero.
    auto *camera = services.contextObject<HostCamera>(QStringLiteral("hostCamera"));
    QVERIFY(camera);
    QCOMPARE(camera->viewName(), QStringLiteral("home"));
    QSignalSpy moved(camera, &HostCamera::moved);
    services.commands()->command(QStringLiteral("view.top"))->execute();
    QCOMPARE(moved.count(), 1);
    QCOMPARE(camera->viewName(), QStringLiteral("top"));
    // projection entries are no views
    services.shell()->runAction(QStringLiteral("view:perspective"), QStringLiteral("test"));
    QCOMPARE(camera->viewName(), QStringLiteral("top"));
}

// The cube's frame is y up: (x, y, z) there is (x, -z, y) here, and taking a
// pose from the cube is never sent back to it.
void TestHostCamera::followCubeConverts()
{
    HostCamera camera;
    QSignalSpy moved(&camera, &HostCamera::moved);
    QSignalSpy changed(&camera, &HostCamera::changed);
    // Worked through: (0, 0, 30) becomes (0, -30, 0), which normalises to (0, -1, 0), and up (0,
    // 1, 0) becomes (0, 0, 1). That is the front view, so the camera must also recognise its name.
    camera.followCube(QVector3D(0, 0, 30), QVector3D(0, 1, 0));
    QVERIFY(near(camera.direction(), QVector3D(0, -1, 0)));
    QVERIFY(near(camera.up(), QVector3D(0, 0, 1)));
    QCOMPARE(camera.viewName(), QStringLiteral("front"));
    // An oblique pose, where a swapped axis or sign would show: the position becomes (16, -16, 16)
    // and the up vector (-0.4, 0.4, 0.8). Both need normalising, as neither has length 1.
    camera.followCube(QVector3D(16, 16, 16), QVector3D(-0.4f, 0.8f, -0.4f));
    QVERIFY(near(camera.direction(), QVector3D(1, -1, 1).normalized()));
    QVERIFY(near(camera.up(), QVector3D(-0.4f, 0.4f, 0.8f).normalized()));
    // Two accepted poses give two changed signals, while moved stays silent: it is the signal that
    // would send the pose back to the cube.
    QCOMPARE(changed.count(), 2);
    QCOMPARE(moved.count(), 0);
}

// The rows spoil one vector at a time and leave the other usable, so the position and the up
// vector must both be checked. A zero or non-finite vector cannot be normalised to a direction.
void TestHostCamera::followCubeRefusesBadPoses_data()
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    QTest::addColumn<QVector3D>("position");
    QTest::addColumn<QVector3D>("up");
    QTest::newRow("zero position") << QVector3D(0, 0, 0) << QVector3D(0, 1, 0);
    QTest::newRow("NaN position") << QVector3D(nan, 1, 0) << QVector3D(0, 1, 0);
    QTest::newRow("infinite up") << QVector3D(0, 0, 30) << QVector3D(0, inf, 0);
    QTest::newRow("zero up") << QVector3D(0, 0, 30) << QVector3D(0, 0, 0);
}

void TestHostCamera::followCubeRefusesBadPoses()
{
    QFETCH(QVector3D, position);
    QFETCH(QVector3D, up);
    HostCamera camera;
    const QVector3D d = camera.direction();
    QSignalSpy changed(&camera, &HostCamera::changed);
    // Has to be set before the call. It also demands the warning: Qt Test fails the test if the
    // message never comes.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("camera: pose refused"));
    camera.followCube(position, up);
    QCOMPARE(changed.count(), 0);
    QVERIFY(near(camera.direction(), d));
}

void TestHostCamera::orbitTurnsAboutZ()
{
    HostCamera camera;
    camera.setView(QStringLiteral("front"));
    QSignalSpy moved(&camera, &HostCamera::moved);
    // 300 units of drag make a quarter turn, which is 0.3 degrees for one unit.
    camera.orbit(-300, 0); // 90 degrees
    QCOMPARE(moved.count(), 1);
    // Either side is accepted, so the test fixes the size of the turn but not its sense.
    QVERIFY2(near(camera.direction(), QVector3D(1, 0, 0)) || near(camera.direction(), QVector3D(-1, 0, 0)),
             qPrintable(text(camera.direction())));
    QVERIFY(near(camera.up(), QVector3D(0, 0, 1)));
    // A drag of nothing must not report a move, so the count stays at 1.
    camera.orbit(0, 0);
    QCOMPARE(moved.count(), 1);
}

void TestHostCamera::planFromTop()
{
    HostCamera camera;
    camera.setView(QStringLiteral("top"));
    const QMatrix4x4 m = camera.planTransform(200, 100);
    // The plan seen from the top maps to itself. The 1 is added because qFuzzyCompare compares
    // relative to the size of its operands and is no use close to zero.
    QVERIFY(qFuzzyCompare(m.map(QPointF(10, 20)).x() + 1, 11.0));
    QVERIFY(qFuzzyCompare(m.map(QPointF(10, 20)).y() + 1, 21.0));
    // from the front the plan is tilted, not flat: its depth is squeezed
    camera.setView(QStringLiteral("front"));
    const QMatrix4x4 f = camera.planTransform(200, 100);
    // The middles of the upper and lower edges of the 200 x 100 plan; their distance on screen is
    // the depth that remains. It must be above 5, so the plan is neither a line nor upside down,
    // and below the full 100.
    const QPointF top = f.map(QPointF(100, 0));
    const QPointF bottom = f.map(QPointF(100, 100));
    QVERIFY(bottom.y() - top.y() > 5 && bottom.y() - top.y() < 100);
}

void TestHostCamera::languageCommand()
{
    HostServices services;
    QSignalSpy spy(services.shell(), &HostShell::languageChanged);
    services.commands()->command(QStringLiteral("view.language.zh"))->execute();
    QCOMPARE(services.shell()->language(), 1);
    services.commands()->command(QStringLiteral("view.language.en"))->execute();
    QCOMPARE(services.shell()->language(), 0);
    // Both commands changed the language, so the start value was not 1. The refused index below
    // returns false and leaves the language alone.
    QCOMPARE(spy.count(), 2);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Unknown language: 7"));
    QVERIFY(!services.shell()->runAction(QStringLiteral("language:7"), QStringLiteral("test")));
    QCOMPARE(services.shell()->language(), 0);
}

void TestHostCamera::treeFollowsScene()
{
    SceneModel scene;
    SceneTreeModel tree(&scene);
    QSignalSpy rows(&tree, &SceneTreeModel::rowChanged);
    QSignalSpy added(&tree, &SceneTreeModel::addNewItem);
    QSignalSpy inserted(&tree, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&tree, &QAbstractItemModel::rowsRemoved);
    QCOMPARE(tree.rowCount(), 0);
    scene.addModel(QStringLiteral("cube"));
    scene.addModel(QStringLiteral("sphere"));
    scene.addModel(QStringLiteral("cone"));
    QCOMPARE(tree.rowCount(), 3);
    QCOMPARE(rows.count(), 3);
    QCOMPARE(inserted.count(), 3);
    QCOMPARE(added.count(), 3);
    // The signal carries the index of the new row, here the third, counted from 0.
    QCOMPARE(added.last().at(0).value<QModelIndex>().row(), 2);
    const QVariantMap title = tree.data(tree.index(1, 0), SceneTreeModel::TitleRole).toMap();
    QCOMPARE(title.value(QStringLiteral("text")).toString(), scene.modelNames().at(1));
    QCOMPARE(tree.roleNames().value(SceneTreeModel::TitleRole), QByteArray("title"));
    // The tree is one flat column: a second column, or a row equal to the row count, gives an
    // invalid index.
    QVERIFY(!tree.index(0, 1).isValid());
    QVERIFY(!tree.index(3, 0).isValid());

    // Rows 0 and 2 do not touch, so they leave in two removals, yet rowChanged comes once for the
    // whole call: 3 from the additions plus 1 is 4. The row that was 1 becomes 0.
    scene.deleteRows({0, 2});
    QCOMPARE(tree.rowCount(), 1);
    QCOMPARE(removed.count(), 2);
    QCOMPARE(rows.count(), 4);
    QCOMPARE(tree.data(tree.index(0, 0), SceneTreeModel::FileNameRole).toString(), scene.modelNames().at(0));
    scene.clear();
    QCOMPARE(tree.rowCount(), 0);
    QCOMPARE(rows.count(), 5);
}

void TestHostCamera::listSelectionReachesScene()
{
    SceneModel scene;
    SceneTreeModel tree(&scene);
    for (int i = 0; i < 3; ++i)
        scene.addModel(QStringLiteral("cube"));
    FakeList list;
    QVERIFY(tree.attachList(&list));
    QCOMPARE(list.model(), &tree);
    // the new model was selected in the scene: the list shows it
    QCOMPARE(tree.rowsOf(QVariant::fromValue(list.selection->selectedIndexes())), QList<int>({2}));
    // Set up after attaching, so the first hand-over of the selection is not counted.
    QSignalSpy sceneChanged(&scene, &SceneModel::changed);
    const int updates = list.checkboxUpdates;
    // Goes through the list's own selection model, as a user's click would. Three rows picked in
    // one step must reach the scene as one change.
    list.selection->select(tree.selectionOfRows({0, 1, 2}), QItemSelectionModel::ClearAndSelect);
    QCOMPARE(scene.selectedRows(), QList<int>({0, 1, 2}));
    QCOMPARE(sceneChanged.count(), 1);
    // nothing comes back to the list
    QCOMPARE(list.checkboxUpdates, updates);
    // The argument has the form that selectModels carries: an index list wrapped in a QVariant.
    tree.deleteIndexes(QVariant::fromValue(QModelIndexList {tree.index(1, 0)}));
    QCOMPARE(scene.modelCount(), 2);
}

void TestHostCamera::sceneSelectionReachesList()
{
    SceneModel scene;
    SceneTreeModel tree(&scene);
    for (int i = 0; i < 3; ++i)
        scene.addModel(QStringLiteral("cube"));
    FakeList list;
    QVERIFY(tree.attachList(&list));
    QSignalSpy listSelection(&list, &FakeList::selectModels);
    QSignalSpy sceneChanged(&scene, &SceneModel::changed);
    const int updates = list.checkboxUpdates;
    // The selection grows from the last added row to all three in one step, so the list reports
    // once and its checkboxes are refreshed once.
    scene.selectAll();
    QCOMPARE(listSelection.count(), 1);
    QCOMPARE(tree.rowsOf(QVariant::fromValue(list.selection->selectedIndexes())), QList<int>({0, 1, 2}));
    QCOMPARE(list.checkboxUpdates, updates + 1);
    // the list's report of that change is not taken back into the scene
    QCOMPARE(sceneChanged.count(), 1);
}

void TestHostCamera::sliceFollowsList()
{
    HostServices services;
    auto *tree = services.contextObject<SceneTreeModel>(QStringLiteral("hostSceneTree"));
    QVERIFY(tree);
    Command *slice = services.commands()->command(QStringLiteral("tools.slice"));
    QVERIFY(slice);
    // Off first and then on, so both directions are seen whatever state the command starts in.
    tree->setSliceEnabled(false);
    QCOMPARE(slice->isEnabled(), false);
    tree->setSliceEnabled(true);
    QCOMPARE(slice->isEnabled(), true);
}

// The moc output included below is needed because classes with Q_OBJECT are defined in this source
// file and not in a header.
QTEST_MAIN(TestHostCamera)
#include "tst_hostcamera.moc"

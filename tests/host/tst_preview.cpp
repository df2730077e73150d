// SPDX-License-Identifier: MIT
// The simulated slice result and the preview controller of preview mode.
#include "hostservices.h"
#include "hostshell.h"
#include "previewcontroller.h"
#include "scenemodel.h"
#include "sliceresult.h"
#include "slicerservice.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// Runs slicing and the preview controller through the host services and checks them by getters,
// signals and shell notices. Tests of the whole path add models to the scene and call sliceNow;
// tests that need exact counts build a result with SliceResult::benchmark and hand it to
// setResult. A test that needs services creates its own HostServices, so layer, filters, mode and
// currency do not carry over to the next one. Signal spies are made after the setup calls, so that
// they count only what the tested call emits.
class TestPreview : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this once before the first test function, so the resources are registered
    // before a HostServices is built.
    void initTestCase() { HostServices::initResources(); }
    void sceneSliceHasMovesAndLines();
    void twoNozzles();
    void stepsAndLines();
    void badIndices_data();
    void badIndices();
    void sliceOpensPreviewOnTopLayer();
    void operations();
    void currency();
    void unpreviewReturnsToEditing();
    void benchmarkModel();
    void exportWritesTheLines();
    void planShowsHiddenTypesNot();
    void lineModelFollowsTheLayer();
};

namespace {
// Finds the controller by context name and type; sliceOpensPreviewOnTopLayer is the test that
// checks the pointer for null.
PreviewController *preview(HostServices &s)
{
    return s.contextObject<PreviewController>("hostPreview");
}
} // namespace

void TestPreview::sceneSliceHasMovesAndLines()
{
    HostServices services({QString(), QString(), false});
    services.scene()->addModel("cube");
    services.slicer()->sliceNow();
    // sliceNow has to come first, because the result is built from the layers the slicer holds by
    // then.
    const SliceResult r = SliceResult::fromScene(*services.scene(), services.slicer()->layers(), 1);
    QCOMPARE(r.layerCount(), services.slicer()->layerCount());
    // Types are gathered over all layers and checked after the loop, so a type such as SkirtBrim
    // may be absent from single layers.
    QSet<int> types;
    for (int l = 0; l < r.layerCount(); ++l) {
        const SliceResult::Layer *layer = r.layer(l);
        QVERIFY(!layer->moves.isEmpty());
        for (const SliceResult::Move &m : layer->moves) {
            QVERIFY(m.speed >= 10 && m.speed <= 150);
            QCOMPARE(int(m.nozzle), 1);
            types << m.type;
        }
        // One line per move, plus comments.
        QVERIFY(r.lineCount(l) > layer->moves.size());
    }
    QVERIFY(types.contains(SliceResult::OuterWall));
    QVERIFY(types.contains(SliceResult::InnerWall));
    QVERIFY(types.contains(SliceResult::Skin));
    QVERIFY(types.contains(SliceResult::Infill));
    QVERIFY(types.contains(SliceResult::SkirtBrim));
    QVERIFY(types.contains(SliceResult::Travel));
}

void TestPreview::twoNozzles()
{
    HostServices services({QString(), QString(), false});
    services.scene()->addModel("cube");
    services.scene()->addModel("cylinder");
    services.slicer()->sliceNow();
    const SliceResult r = SliceResult::fromScene(*services.scene(), services.slicer()->layers(), 2);
    QSet<int> nozzles;
    // Layer 10 must exist, so the two models have to slice into at least 11 layers.
    for (const SliceResult::Move &m : r.layer(10)->moves)
        nozzles << m.nozzle;
    // The sets must be equal: both nozzles print on this layer and no move carries another number.
    QCOMPARE(nozzles, (QSet<int> {1, 2}));
    // On a string list, contains compares whole entries, so T1 must stand on a line of its own.
    QVERIFY(r.gcodeLines(10).contains("T1"));
}

void TestPreview::stepsAndLines()
{
    // The third argument picks a layer and the fourth sets its move count, so layer 1 gets 200
    // moves here; operations() does the same with layer 2 and 90.
    const SliceResult r = SliceResult::benchmark(3, 50, 1, 200);
    QCOMPARE(r.moveCount(1), 200);
    const QStringList lines = r.gcodeLines(1);
    QCOMPARE(lines.size(), r.lineCount(1));
    QCOMPARE(lines.first(), QStringLiteral(";LAYER:1"));
    for (int step = 1; step <= 200; ++step) {
        const int line = r.lineOfStep(1, step);
        QVERIFY(line > 0 && line < lines.size());
        QVERIFY(lines.at(line).startsWith('G'));
        QCOMPARE(r.stepOfLine(1, line), step);
    }
    // Comment lines belong to no step.
    for (int i = 0; i < lines.size(); ++i)
        if (lines.at(i).startsWith(';') || lines.at(i).startsWith('T'))
            QCOMPARE(r.stepOfLine(1, i), -1);
}

void TestPreview::badIndices_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::newRow("-1") << QVariant(-1);
    QTest::newRow("past the end") << QVariant(1000000);
    QTest::newRow("text") << QVariant("abc");
    // NaN is a proper double for QVariant, so its conversion succeeds where "abc" and the null
    // variant fail. A check for failed conversion alone would let it through.
    QTest::newRow("NaN") << QVariant(qQNaN());
    QTest::newRow("null") << QVariant();
}

void TestPreview::badIndices()
{
    QFETCH(QVariant, value);
    HostServices services({QString(), QString(), false});
    PreviewController *p = preview(services);
    // With a result loaded, an answer of -1 comes from the bad value and not from an empty
    // controller.
    p->setResult(SliceResult::benchmark(3, 50, 1, 200));
    QCOMPARE(p->findViewIndexFromStep(value), -1);
    QCOMPARE(p->findStepFromViewIndex(value), -1);
    // Step 0 is just below the first valid step, 1.
    QCOMPARE(p->findViewIndexFromStep(0), -1);
}

void TestPreview::sliceOpensPreviewOnTopLayer()
{
    HostServices services({QString(), QString(), false});
    PreviewController *p = preview(services);
    QVERIFY(p);
    QCOMPARE(p->layers(), 0);
    QCOMPARE(p->currentLayerLines(), QStringList());
    services.scene()->addModel("cube");
    // The slice must announce the new layers in one signal, so that listeners refresh once.
    QSignalSpy layers(p, &PreviewController::layersChanged);
    services.slicer()->sliceNow();
    QCOMPARE(layers.count(), 1);
    QCOMPARE(services.shell()->mode(), QStringLiteral("preview"));
    QCOMPARE(p->layers(), services.slicer()->layerCount());
    // Layers count from 0 and steps from 1, so the top layer is layers() - 1 while the last step
    // is steps() itself.
    QCOMPARE(p->currentLayer(), p->layers() - 1);
    QCOMPARE(p->currentStep(), p->steps());
    QVERIFY(p->steps() > 0);
    SliceReportObject *report = p->report();
    QVERIFY(!report->printing_time().isEmpty());
    QVERIFY(report->material_length() > 0);
    QVERIFY(report->material_weight() > 0);
    // This compares pointers: the context name must lead to the very object that report() returns.
    QCOMPARE(services.contextObject("hostSliceReport"), report);
}

void TestPreview::operations()
{
    HostServices services({QString(), QString(), false});
    PreviewController *p = preview(services);
    p->setResult(SliceResult::benchmark(5, 40, 2, 90));
    QSignalSpy steps(p, &PreviewController::stepsChanged);
    p->slicePreviewSetOp("CurrentLayer", 2, 1);
    QCOMPARE(p->currentLayer(), 2);
    QCOMPARE(p->steps(), 90);
    QCOMPARE(steps.count(), 1);
    QCOMPARE(p->currentLayerLines().first(), QStringLiteral(";LAYER:2"));
    // A fractional step is rounded to the nearest, so 12.6 gives 13; cutting it off would give 12.
    p->slicePreviewSetOp("CurrentStep", 12.6);
    QCOMPARE(p->currentStep(), 13);
    p->slicePreviewSetOp("OnlyLayer", 3);
    QCOMPARE(p->onlyLayer(), 3);
    p->slicePreviewCommonOp("unsetOnlyLayer");
    // -1 stands for no single layer being selected.
    QCOMPARE(p->onlyLayer(), -1);
    p->slicePreviewSetOp("IsAnimate", 1);
    QVERIFY(p->animating());
    QCOMPARE(p->slicePreviewGetOp("speedFlags").toDouble(), 1.0);
    QVERIFY(p->typeShown(SliceResult::Infill));
    QVERIFY(!p->typeShown(SliceResult::Travel));
    // Types arrive as text or as numbers, and the flag as a bool or as the text "true"; the checks
    // after each call show which type was meant.
    p->setShowColor("6", false);
    QVERIFY(!p->typeShown(SliceResult::Infill));
    p->setShowColor("13", "true");
    QVERIFY(p->typeShown(SliceResult::Travel));
    p->sliceMainOp("sigSelectType", 0);
    QCOMPARE(p->colorScheme(), 0);
    // With 256 the nozzle is hidden and the platform stays; with 0 the platform goes too.
    p->sliceMainOp("changeShowInfo", 256 + 0);
    QVERIFY(!p->showNozzle());
    QVERIFY(p->showPlatform());
    p->sliceMainOp("changeShowInfo", 0);
    QVERIFY(!p->showPlatform());
    // The expected warning must be registered before the call that prints it, and the test fails
    // if it does not come. The refused value leaves the layer at 2.
    QTest::ignoreMessage(QtWarningMsg, "preview: CurrentLayer needs a number");
    p->slicePreviewSetOp("CurrentLayer", "abc");
    QCOMPARE(p->currentLayer(), 2);
    // Switching to this printer kind empties the steps and lines although a result was set before.
    p->setPrinterKind("resin");
    QCOMPARE(p->steps(), 0);
    QCOMPARE(p->currentLayerLines(), QStringList());
}

void TestPreview::currency()
{
    HostServices services({QString(), QString(), false});
    PreviewController *p = preview(services);
    p->setResult(SliceResult::benchmark(5, 40, 2, 90));
    SliceReportObject *r = p->report();
    QCOMPARE(r->getMoneyType(), QStringLiteral("RMB"));
    // The amount is read before the switch, because the same getter answers in the new currency
    // afterwards.
    const double yuan = r->material_money();
    QSignalSpy money(r, &SliceReportObject::reportMoneyTypeChanged);
    QVERIFY(services.shell()->runAction("preview:currency", "test"));
    QCOMPARE(money.count(), 1);
    QCOMPARE(r->getMoneyType(), QStringLiteral("$"));
    QVERIFY(r->material_money() < yuan);
}

void TestPreview::unpreviewReturnsToEditing()
{
    HostServices services({QString(), QString(), false});
    PreviewController *p = preview(services);
    services.shell()->setMode("preview");
    p->setShowColor(6, false);
    p->slicePreviewSetOp("IsAnimate", 1);
    // This one operation has to undo three things set above: the mode, the animation and the
    // hidden type.
    p->sliceMainOp("unpreview");
    QCOMPARE(services.shell()->mode(), QStringLiteral("fdm"));
    QVERIFY(!p->animating());
    QVERIFY(p->typeShown(SliceResult::Infill));
}

void TestPreview::benchmarkModel()
{
    HostServices services({QString(), QString(), false});
    PreviewController *p = preview(services);
    QVERIFY(services.shell()->runAction("preview:benchmark", "test"));
    QCOMPARE(p->layers(), 500);
    QCOMPARE(p->result().moveCount(0), 4000);
    QCOMPARE(p->result().moveCount(250), 120000);
    p->slicePreviewSetOp("CurrentLayer", 250);
    // Comment lines come on top of the moves, so the list may be longer than 120000 but not
    // shorter.
    QVERIFY(p->currentLayerLines().size() >= 120000);
    QCOMPARE(services.shell()->mode(), QStringLiteral("preview"));
}

void TestPreview::exportWritesTheLines()
{
    HostServices services({QString(), QString(), false});
    PreviewController *p = preview(services);
    QTemporaryDir dir;
    // Without a result the export returns an empty path and explains itself in a notice.
    QVERIFY(p->exportGCode(dir.path()).isEmpty());
    QVERIFY(services.shell()->lastNotice().contains("slice the models first"));
    p->setResult(SliceResult::benchmark(4, 30, 1, 60));
    const QString path = p->exportGCode(dir.path());
    QVERIFY(!path.isEmpty());
    QVERIFY(services.shell()->lastNotice().contains(path));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll();
    // One header for each of the four layers: a skipped or repeated layer would change the count.
    QCOMPARE(text.count(";LAYER:"), 4);
    QVERIFY(text.contains(p->result().gcodeLines(1).at(5).toLatin1()));
}

void TestPreview::planShowsHiddenTypesNot()
{
    HostServices services({QString(), QString(), false});
    PreviewController *p = preview(services);
    SliceResult r = SliceResult::benchmark(2, 64, 1, 64); // the first 64 moves are outer wall
    p->setResult(r);
    const QImage shown = p->renderPlan(QSize(200, 200));
    // Counts the pixels that are not fully transparent, so the zero expected at the end requires a
    // transparent background.
    auto painted = [](const QImage &img) {
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                n += qAlpha(img.pixel(x, y)) > 0;
        return n;
    };
    QVERIFY(painted(shown) > 0);
    p->setShowColor(1, false);
    // The nozzle is switched off as well, since a count of zero leaves room for no mark at all.
    p->sliceMainOp("changeShowInfo", 256);
    QCOMPARE(painted(p->renderPlan(QSize(200, 200))), 0);
}

void TestPreview::lineModelFollowsTheLayer()
{
    HostServices services({QString(), QString(), false});
    PreviewController *p = preview(services);
    p->setResult(SliceResult::benchmark(3, 50, 1, 200));
    p->slicePreviewSetOp("CurrentLayer", 1);
    auto *model = qobject_cast<QAbstractItemModel *>(p->getCurrentLayerGCodeList());
    QVERIFY(model);
    QCOMPARE(model->roleNames().size(), 1);
    const QStringList lines = p->currentLayerLines();
    QCOMPARE(model->rowCount(), lines.size());
    QCOMPARE(model->data(model->index(0, 0)).toString(), QStringLiteral(";LAYER:1"));
    QCOMPARE(model->data(model->index(lines.size() - 1, 0)).toString(), lines.last());
    QSignalSpy reset(model, &QAbstractItemModel::modelReset);
    p->slicePreviewSetOp("CurrentLayer", 2);
    // The same model object is reset rather than replaced, so a view bound to it stays connected.
    // One layer change must cost exactly one reset.
    QCOMPARE(p->getCurrentLayerGCodeList(), model);
    QCOMPARE(reset.count(), 1);
    QCOMPARE(model->rowCount(), p->currentLayerLines().size());
    p->setPrinterKind("resin");
    // The returned pointer is dropped; the call gives the model its chance to refresh before the
    // rows are counted.
    p->getCurrentLayerGCodeList();
    QCOMPARE(model->rowCount(), 0);
}

// The class is declared in a source file, so its generated moc code has to be included below.
QTEST_MAIN(TestPreview)
#include "tst_preview.moc"

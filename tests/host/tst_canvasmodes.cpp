// SPDX-License-Identifier: MIT
// The laser and plotter canvases in the host's main window: drawn objects,
// keys, and objects that stay through work-mode switches.
#include "canvascontroller.h"
#include "hostservices.h"
#include "hostshell.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include <functional>
#include <memory>

// Drives the host's main window with simulated mouse and key input and checks the laser and
// plotter controllers behind it. One engine, one set of services and one window are built at the
// start and shared by the whole run. So the tests are not independent: Qt Test calls the slots in
// declaration order, and the undo test needs the objects left by the test before it. A canvas
// scene comes and goes with its work mode, while the controller keeps the objects. Tests that
// leave laser mode switch back before they end.
class TestCanvasModes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        HostServices::loadModulePlugin();
        HostServices::addModuleImportPath(&m_engine);
        HostServices::Options options;
        options.camera = false;
        m_services = std::make_unique<HostServices>(options);
        m_services->shell()->setMode(QStringLiteral("laser"));
        m_services->install(&m_engine);
        QQmlComponent component(&m_engine, QUrl(QStringLiteral("qrc:/host/qml/main.qml")));
        // Creation is split in two so that the services know the main window before
        // completeCreate() runs the Component.onCompleted handlers. A failed load gives a null
        // root, and the check below then prints the component's errors.
        m_root.reset(component.beginCreate(m_engine.rootContext()));
        m_window = qobject_cast<QQuickWindow *>(m_root.get());
        QVERIFY2(m_window, qPrintable(component.errorString()));
        m_services->setMainWindow(m_window);
        component.completeCreate();
        m_window->resize(1600, 900);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        m_laser = m_services->contextObject<CanvasController>(QStringLiteral("hostLaser"));
        m_plotter = m_services->contextObject<CanvasController>(QStringLiteral("hostPlotter"));
        QVERIFY(m_laser && m_plotter);
    }
    // The window goes first, since its QML still refers to the context objects held by the
    // services.
    void cleanupTestCase()
    {
        m_root.reset();
        m_services.reset();
    }

    void laserSceneFillsItsSlot()
    {
        QTRY_VERIFY(m_laser->scene());
        auto *scene = qobject_cast<QQuickItem *>(m_laser->scene());
        QVERIFY(scene);
        QVERIFY(scene->width() > 1000);
        // This is the controller's own width, not the item's: it is 900 while the item on screen
        // must be wider than 1000.
        QCOMPARE(m_laser->width(), 900.0);
        QCOMPARE(m_laser->machine(), QStringLiteral("Plyvo Beam L1"));
    }

    // Needs an empty canvas, as it expects a count of 1 after the drag and 2 after the image. It
    // then compares both objects before and after a trip to fdm and back.
    void objectsStayThroughModeSwitches()
    {
        auto *scene = qobject_cast<QQuickItem *>(m_laser->scene());
        QVERIFY(scene);
        QObject *panel = scene->property("drawPanel").value<QObject *>();
        QVERIFY(panel);
        panel->setProperty("currentSharp", CanvasController::Rect);
        const QPointF c = scene->mapToScene(QPointF(scene->width() / 2, scene->height() / 2));
        // The drag runs from 60 left and 40 above the centre to 40 right and 20 below it, a 100 by
        // 60 pixel rectangle. The moves in between let the scene see a drag and not a bare press
        // and release.
        const QPoint from = c.toPoint() - QPoint(60, 40);
        QTest::mousePress(m_window, Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(m_window, from + QPoint(50, 30));
        QTest::mouseMove(m_window, from + QPoint(100, 60));
        QTest::mouseRelease(m_window, Qt::LeftButton, Qt::NoModifier, from + QPoint(100, 60));
        panel->setProperty("currentSharp", CanvasController::None);
        QCOMPARE(m_laser->objectCount(), 1);
        QVERIFY(m_laser->openImage(m_laser->samplePictures().value(1)));
        QCOMPARE(m_laser->objectCount(), 2);
        const QVariantList before = m_laser->objects();

        m_services->shell()->setMode(QStringLiteral("fdm"));
        // Waits until the scene is really gone; a count of 2 after that must come from the
        // controller, not from canvas items.
        QTRY_VERIFY(!m_laser->scene());
        QCOMPARE(m_laser->objectCount(), 2);
        m_services->shell()->setMode(QStringLiteral("laser"));
        QTRY_VERIFY(m_laser->scene());
        const QVariantList after = m_laser->objects();
        QCOMPARE(after.size(), 2);
        for (int i = 0; i < after.size(); ++i) {
            QVariantMap a = before.at(i).toMap();
            QVariantMap b = after.at(i).toMap();
            QVERIFY(b.value(QStringLiteral("item")).value<QObject *>());
            // The new scene must have built its own item. The old pointer is compared but not
            // followed, as its item may be gone with the old scene.
            QVERIFY(b.value(QStringLiteral("item")) != a.value(QStringLiteral("item")));
            for (const char *key : {"name", "x", "y", "width", "height", "rotation", "z"})
                QCOMPARE(b.value(QLatin1String(key)), a.value(QLatin1String(key)));
        }
        auto *image = after.at(1).toMap().value(QStringLiteral("item")).value<QObject *>();
        QCOMPARE(image->property("imageName").toString(), QStringLiteral("sun.png"));
    }

    void keysReachTheController()
    {
        auto *scene = qobject_cast<QQuickItem *>(m_laser->scene());
        QVERIFY(scene);
        // Key events go to the item with focus. Undo then takes away the last step of the earlier
        // test and redo brings it back, so the count ends where it began.
        scene->forceActiveFocus();
        const int count = m_laser->objectCount();
        QTest::keyClick(m_window, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(m_laser->objectCount(), count - 1);
        QTest::keyClick(m_window, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(m_laser->objectCount(), count);
    }

    void plotterHasPickAndImageOnly()
    {
        m_services->shell()->setMode(QStringLiteral("plotter"));
        QTRY_VERIFY(m_plotter->scene());
        QCOMPARE(m_plotter->width(), 660.0);
        auto *bar = m_plotter->scene()->property("toolBar").value<QObject *>();
        QVERIFY(bar);
        QStringList shown;
        for (const char *name : {"pickTool", "imageTool", "textTool", "rectTool", "ellipseTool"}) {
            auto *tool = bar->findChild<QQuickItem *>(QLatin1String(name));
            QVERIFY(tool);
            // isVisible() is also false when a parent is hidden, so the scene has to be on screen
            // before this loop. The names are collected in loop order, which the comparison relies
            // on.
            if (tool->isVisible())
                shown << QLatin1String(name);
        }
        QCOMPARE(shown, QStringList({QStringLiteral("pickTool"), QStringLiteral("imageTool")}));
        // Without this wait the next test could find the old laser scene still in place and work
        // on an item about to vanish.
        QTRY_VERIFY(!m_laser->scene());
        m_services->shell()->setMode(QStringLiteral("laser"));
    }

    void imageToolOpensTheChooser()
    {
        QTRY_VERIFY(m_laser->scene());
        auto *chooser = m_root->findChild<QObject *>(QStringLiteral("pictureChooser"));
        QVERIFY(chooser);
        const int count = m_laser->objectCount();
        QVERIFY(QMetaObject::invokeMethod(m_laser->scene(), "_imageTool"));
        QTRY_VERIFY(chooser->property("opened").toBool());
        auto *content = chooser->property("contentItem").value<QQuickItem *>();
        QVERIFY(content);
        QList<QQuickItem *> samples;
        // A std::function, since the lambda calls itself. It walks the visual tree, because items
        // made by a Repeater or view need not be QObject children of the content.
        std::function<void(QQuickItem *)> collect = [&](QQuickItem *item) {
            if (item->objectName() == QLatin1String("samplePicture"))
                samples << item;
            for (QQuickItem *child : item->childItems())
                collect(child);
        };
        collect(content);
        QCOMPARE(samples.size(), m_laser->samplePictures().size());
        QQuickItem *first = samples.first();
        // Once the chooser is laid out, the row of samples sits under its title.
        QTRY_VERIFY(first->parentItem()->y() > 0);
        // Scene coordinates match those of the window, so the centre of the tile can be clicked
        // directly. It is worked out after the wait, when the row has been laid out.
        QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier,
                          first->mapToScene(QPointF(first->width() / 2, first->height() / 2)).toPoint());
        QTRY_VERIFY(!chooser->property("opened").toBool());
        QCOMPARE(m_laser->objectCount(), count + 1);
        QCOMPARE(m_laser->objects().last().toMap().value(QStringLiteral("type")).toString(), QStringLiteral("image"));
    }

    void workModesByKeyboard()
    {
        // Shortcuts go to the active window.
        m_window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(m_window));
        QTest::keyClick(m_window, Qt::Key_3, Qt::ControlModifier | Qt::AltModifier);
        QCOMPARE(m_services->shell()->mode(), QStringLiteral("plotter"));
        QTest::keyClick(m_window, Qt::Key_1, Qt::ControlModifier | Qt::AltModifier);
        QCOMPARE(m_services->shell()->mode(), QStringLiteral("fdm"));
        QTest::keyClick(m_window, Qt::Key_2, Qt::ControlModifier | Qt::AltModifier);
        QCOMPARE(m_services->shell()->mode(), QStringLiteral("laser"));
        QTRY_VERIFY(m_laser->scene());
    }

    void noStartUpQuestionOverTheTitleBar()
    {
        // The title bar owns the first start (nothing else asks at start-up):
        // no other window holds the keyboard, and the keys work.
        auto *titleBar = m_root->property("titleBar").value<QObject *>();
        QVERIFY(titleBar && titleBar->property("item").value<QObject *>());
        for (QWindow *window : QGuiApplication::topLevelWindows())
            QVERIFY2(window == m_window || !window->isVisible(), qPrintable(window->objectName()));
        m_window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(m_window));
        QCOMPARE(QGuiApplication::focusWindow(), m_window);
        // 3 comes before 2 because laser is already the mode, and pressing 2 first would prove
        // nothing.
        QTest::keyClick(m_window, Qt::Key_3, Qt::ControlModifier | Qt::AltModifier);
        QCOMPARE(m_services->shell()->mode(), QStringLiteral("plotter"));
        QTest::keyClick(m_window, Qt::Key_2, Qt::ControlModifier | Qt::AltModifier);
        QCOMPARE(m_services->shell()->mode(), QStringLiteral("laser"));
        QTRY_VERIFY(m_laser->scene());
    }

private:
    QQmlEngine m_engine;
    std::unique_ptr<HostServices> m_services;
    std::unique_ptr<QObject> m_root;
    QQuickWindow *m_window = nullptr;
    CanvasController *m_laser = nullptr;
    CanvasController *m_plotter = nullptr;
};

QTEST_MAIN(TestCanvasModes)
#include "tst_canvasmodes.moc"

// SPDX-License-Identifier: MIT
#include "cloudservice.h"
#include "gallery.h"
#include "hostservices.h"
#include "hostshell.h"
#include "imageproviders.h"
#include "printerfleet.h"
#include "profilemodel.h"
#include "scenemodel.h"
#include "settingmap.h"
#include "slicerservice.h"
#include "wizardui.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {
// Evaluates an expression in the engine's root context, where the host's objects live, by binding
// it to a property of a small object. An expression that does not compile comes back as text
// starting with "error: ", so the comparison in the test prints the reason.
QVariant evalQml(QQmlEngine *engine, const QByteArray &expression)
{
    QQmlComponent c(engine);
    c.setData("import QtQml 2.15\nQtObject { property var result: " + expression + " }\n", QUrl("qrc:/test/Probe.qml"));
    std::unique_ptr<QObject> o(c.create());
    if (!o)
        return QVariant(QStringLiteral("error: ") + c.errorString());
    QVariant v = o->property("result");
    // Script arrays and objects arrive wrapped in a QJSValue. They are turned into plain variants
    // here, while the object and its engine still exist.
    if (v.userType() == qMetaTypeId<QJSValue>())
        v = v.value<QJSValue>().toVariant();
    return v;
}

// True for the 7 x 7 finder pattern of a QR code at module (x, y).
bool finderAt(const QImage &img, int scale, int x, int y)
{
    // Samples the centre of a module, away from its edges: at scale 8, module 4 is read at pixel 4
    // * 8 + 4 = 36.
    auto dark = [&](int mx, int my) { return qGray(img.pixel(mx * scale + scale / 2, my * scale + scale / 2)) < 128; };
    for (int i = 0; i < 7; ++i) {
        // Walks the four sides of the outer ring together. The last line then takes one sample
        // from the light ring and one from the dark core.
        if (!dark(x + i, y) || !dark(x + i, y + 6) || !dark(x, y + i) || !dark(x + 6, y + i))
            return false;
    }
    return !dark(x + 1, y + 1) && dark(x + 3, y + 3);
}
// A service of its own, registered the way every domain registers one: its
// object and image provider must reach each engine.
class ProbeProvider : public QQuickImageProvider
{
public:
    // Serves no picture; the tests only ask whether an engine has it.
    ProbeProvider() : QQuickImageProvider(QQuickImageProvider::Image) { }
};
void setUpProbe(HostServices &services)
{
    auto *probe = new QObject(&services);
    // The name tells this object from the nameless one offered below under the same key.
    probe->setObjectName(QStringLiteral("probe service"));
    services.addContextObject(QStringLiteral("hostProbe"), probe);
    services.addContextObject(QStringLiteral("hostProbe"), new QObject(&services)); // refused: the first stays
    // A factory and not an instance, because an engine takes ownership of its image providers and
    // deletes them with itself.
    services.addImageProvider(QStringLiteral("probeProvider"), [] { return new ProbeProvider; });
}
// No test calls setUpProbe; this registration is what makes hostProbe appear in the services built
// below.
PLYVO_HOST_SERVICE(probe, setUpProbe);
} // namespace

class TestHostServices : public QObject
{
    Q_OBJECT
private slots:
    void contextProperties_data();
    void contextProperties();
    void hostModuleAndResource();
    void registeredService();
    void qrCode();
    void layerImage();
    void profiles();
    void wizardGeometry();
    void gallery_data();
    void gallery();
    void galleryEntriesSkipSingletons();
};

void TestHostServices::contextProperties_data()
{
    QTest::addColumn<QByteArray>("expression");
    QTest::addColumn<QVariant>("expected");
    QTest::newRow("setting map") << QByteArray("Object.keys(actionCommands.getJsonMap()).length >= 300")
                                 << QVariant(true);
    QTest::newRow("record type") << QByteArray("actionCommands.getJsonMap()[\"layer_height\"].getType()")
                                 << QVariant("float");
    QTest::newRow("record level") << QByteArray("actionCommands.getJsonMap()[\"layer_height\"].getParamLevel()")
                                  << QVariant(1);
    QTest::newRow("all keys") << QByteArray("actionCommands.getAllSettingKey()[0]") << QVariant("machine_width");
    QTest::newRow("class types") << QByteArray("actionCommands.getClassTypeList().indexOf(\"Support\") >= 0")
                                 << QVariant(true);
    QTest::newRow("menu title") << QByteArray(
        "actionCommands.getMenuNameFromKey(Object.keys(actionCommands.getCommandsMap())[0])")
                                << QVariant("File");
    QTest::newRow("menu command") << QByteArray(
        "actionCommands.getCommandsMap()[Object.keys(actionCommands.getCommandsMap())[0]][0].name")
                                  << QVariant("New Project");
    QTest::newRow("context menu") << QByteArray("rClickComandsData.getCommandsMap()[0].length > 5") << QVariant(true);
    // The same four profiles that the profiles test names one by one.
    QTest::newRow("profiles") << QByteArray("objModel.count") << QVariant(4);
    QTest::newRow("wizard") << QByteArray("typeof WizardUI.getItemGeometryToScene") << QVariant("function");
    // No main window has been set at this point, so the property exists but is null. The geometry
    // test covers the other case.
    QTest::newRow("window") << QByteArray("standaloneWindow === null") << QVariant(true);
}

void TestHostServices::contextProperties()
{
    QFETCH(QByteArray, expression);
    QFETCH(QVariant, expected);
    QQmlEngine engine;
    HostServices services({QString(), QString(), false});
    services.install(&engine);
    const QVariant v = evalQml(&engine, expression);
    // Compared as text, so it does not matter which number type the script engine chose for a
    // value: 1 and 1.0 both read "1".
    QCOMPARE(v.toString(), expected.toString());
}

void TestHostServices::hostModuleAndResource()
{
    QQmlEngine engine;
    HostServices services({QString(), QString(), false});
    services.install(&engine);
    QQmlComponent c(&engine);
    c.setData("import QtQuick 2.15\nimport com.ovlk.SceneEditor3D 1.0\nQMLPlayer { width: 64; height: 36 }\n",
              QUrl("qrc:/test/P.qml"));
    std::unique_ptr<QObject> player(c.create());
    QVERIFY2(player, qPrintable(c.errorString()));
    // Starts as true, so the check below fails if the call does not write its result.
    bool linked = true;
    QVERIFY(QMetaObject::invokeMethod(player.get(), "getLinkState", Q_RETURN_ARG(bool, linked)));
    QVERIFY(!linked);
    // Loaded by its resource path, which proves that the QML files are built in and can create an
    // object.
    QQmlComponent noSelect(&engine, QUrl("qrc:/kernel/qml/NoSelect.qml"));
    std::unique_ptr<QObject> o(noSelect.create());
    QVERIFY2(o, qPrintable(noSelect.errorString()));
    QVERIFY(engine.imageProvider("qrcodeImgProvider"));
    QVERIFY(engine.imageProvider("imgProvider"));
}

void TestHostServices::registeredService()
{
    HostServices services({QString(), QString(), false});
    QVERIFY(services.contextObject(QStringLiteral("hostProbe")));
    // The first engine is gone, with its provider, before the second is made. A provider shared
    // between them would not survive that.
    for (int i = 0; i < 2; ++i) { // each engine gets the object and its own provider
        QQmlEngine engine;
        services.install(&engine);
        QCOMPARE(evalQml(&engine, "hostProbe.objectName").toString(), QStringLiteral("probe service"));
        QVERIFY(engine.imageProvider("probeProvider"));
    }
}

void TestHostServices::qrCode()
{
    HostServices services({QString(), QString(), false});
    // Asked directly, without an engine.
    QrCodeImageProvider provider(services.cloud());
    QSize size;
    const QImage img = provider.requestImage(QString(), &size, QSize());
    QVERIFY(!img.isNull());
    QCOMPARE(img.width(), img.height());
    QCOMPARE(size, img.size());
    // Default scale 8, quiet zone of 4 modules: finder patterns at three corners.
    const int modules = img.width() / 8 - 8;
    // QR codes have 17 + 4 * version modules a side: 21, 25, 29 and so on.
    QVERIFY(modules >= 21 && (modules - 17) % 4 == 0);
    QVERIFY(finderAt(img, 8, 4, 4));
    // The pattern is 7 wide, so it starts 7 modules before the far edge: with 21 modules at 4 + 21
    // - 7 = 18.
    QVERIFY(finderAt(img, 8, 4 + modules - 7, 4));
    QVERIFY(finderAt(img, 8, 4, 4 + modules - 7));
    // The fourth corner has no finder pattern. This also shows that the helper does not say yes to
    // just anything.
    QVERIFY(!finderAt(img, 8, 4 + modules - 7, 4 + modules - 7));
    // A fresh sign-in gives a different code; a wanted size is honoured.
    services.cloud()->refreshQrLogin();
    QVERIFY(provider.requestImage(QString(), nullptr, QSize()) != img);
    const QImage small = provider.requestImage(QString(), nullptr, QSize(200, 200));
    // The wanted size is an upper limit: the code may be smaller but must fill at least half of
    // it.
    QVERIFY(small.width() <= 200 && small.width() >= 100);
}

void TestHostServices::layerImage()
{
    HostServices services({QString(), QString(), false});
    LayerImageProvider provider(services.slicer());
    // Without a slice the provider still returns a picture of the full size, black at its centre,
    // not a null image.
    QImage before = provider.requestImage(QString(), nullptr, QSize());
    QCOMPARE(before.size(), QSize(512, 288));
    QCOMPARE(before.pixel(256, 144), qRgb(0, 0, 0));
    services.scene()->addModel("cone");
    services.slicer()->sliceNow();
    QVERIFY(services.slicer()->layerCount() > 10);
    // The preview opens a new slice on its top layer; start at the bottom.
    services.slicer()->setCurrentLayer(0);
    const QImage first = provider.requestImage(QString(), nullptr, QSize());
    // Adds the comparison as 0 or 1 for a pixel, so the result is the area of the layer in pixels.
    auto whitePixels = [](const QImage &img) {
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                n += qGray(img.pixel(x, y)) > 128;
        return n;
    };
    QVERIFY(whitePixels(first) > 100);
    // Layers count from 0, so the last is one below the count. The provider reads the current
    // layer at the time of the request, so the same provider now gives another picture.
    services.slicer()->setCurrentLayer(services.slicer()->layerCount() - 1);
    // A cone narrows towards its top.
    QVERIFY(whitePixels(provider.requestImage(QString(), nullptr, QSize())) < whitePixels(first));
}

void TestHostServices::profiles()
{
    HostServices services({QString(), QString(), false});
    ProfileModel *model = services.profiles();
    const QHash<int, QByteArray> roles = model->roleNames();
    QCOMPARE(model->rowCount(), 4);
    QStringList names;
    // QHash::key looks up the role number by its name, so the test depends on the names that QML
    // uses and not on the numbers.
    for (int i = 0; i < model->rowCount(); ++i)
        names << model->data(model->index(i), roles.key("modelDataName")).toString();
    // The three standard qualities lead (the first three rows can never be
    // deleted), the other shared profiles follow.
    QCOMPARE(names, (QStringList {"high", "middle", "low", "best"}));
    QCOMPARE(model->currentName(), QString("middle"));
    QCOMPARE(model->data(model->index(3), roles.key("modelDataLayer")).toDouble(), 0.08);
    QCOMPARE(model->data(model->index(1), roles.key("modelDataLayer")).toDouble(), 0.2);
    // Choosing a profile must write its values into the settings: row 3 is "best", and its 0.08
    // appears as the layer height.
    model->setSelectIndex(3);
    QCOMPARE(services.settings()->record("layer_height")->getShowValue().toString(), QString("0.08"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no profile at index 9"));
    // An index past the end is refused with a warning, and the earlier choice stays.
    model->setSelectIndex(9);
    QCOMPARE(model->currentIndex(), 3);
}

void TestHostServices::wizardGeometry()
{
    QQmlEngine engine;
    HostServices services({QString(), QString(), false});
    services.install(&engine);
    QQmlComponent c(&engine);
    // The target sits inside a Loader, so the search has to go into loaded items as well. Its
    // position adds up along the parents: 10 + 0 + 5 = 15 and 20 + 0 + 6 = 26.
    c.setData("import QtQuick 2.15\nimport QtQuick.Window 2.15\nWindow { width: 300; height: 200\n"
              " Item { x: 10; y: 20; Loader { sourceComponent: Rectangle { objectName: \"target\"; x: 5; y: 6; width: "
              "40; height: 30 } } } }\n",
              QUrl("qrc:/test/W.qml"));
    std::unique_ptr<QObject> o(c.create());
    auto *window = qobject_cast<QQuickWindow *>(o.get());
    QVERIFY2(window, qPrintable(c.errorString()));
    // The engine was set up before this call, so its standaloneWindow must follow the change from
    // null to this window.
    services.setMainWindow(window);
    QCOMPARE(services.wizard()->getItemGeometryToScene("target"), QRectF(15, 26, 40, 30));
    QCOMPARE(evalQml(&engine, "standaloneWindow.width").toInt(), 300);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no item named missing"));
    // An unknown name gives an empty rectangle and a warning.
    QCOMPARE(services.wizard()->getItemGeometryToScene("missing"), QRectF());
}

// The error column decides the branch in the test: empty means a picture is expected. In rows with
// an error, the size and flat values are not used.
void TestHostServices::gallery_data()
{
    QTest::addColumn<QByteArray>("qml");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("error");
    QTest::addColumn<bool>("flat");
    QTest::newRow("item") << QByteArray("import QtQuick 2.15\nRectangle { width: 50; height: 40; color: \"red\" }")
                          << QSize(50, 40) << QString() << true;
    // Without a width and height the implicit size counts. Nothing is drawn, so the picture is
    // flat.
    QTest::newRow("implicit") << QByteArray("import QtQuick 2.15\nItem { implicitWidth: 30; implicitHeight: 20 }")
                              << QSize(30, 20) << QString() << true;
    QTest::newRow("window") << QByteArray(
        "import QtQuick 2.15\nimport QtQuick.Window 2.15\nWindow { width: 120; height: 80; color: \"blue\" }")
                            << QSize(120, 80) << QString() << true;
    // The hardest case for isFlat: only the last pixel differs, and by one step of red, 254
    // instead of 255. A tolerance, or a scan that skips pixels, would miss it.
    QTest::newRow("one pixel differs") << QByteArray(
        "import QtQuick 2.15\nRectangle { width: 50; height: 40; color: \"red\"\n"
        "  Rectangle { x: 49; y: 39; width: 1; height: 1; color: \"#fe0000\" } }")
                                       << QSize(50, 40) << QString() << false;
    QTest::newRow("not visual") << QByteArray("import QtQml 2.15\nQtObject {}") << QSize() << QString("not visual")
                                << false;
    // The message must name the file and the line of the mistake, which is the second one.
    QTest::newRow("broken") << QByteArray("import QtQuick 2.15\nRectangle { width: }") << QSize()
                            << QString("Sample.qml:2") << false;
}

void TestHostServices::gallery()
{
    QFETCH(QByteArray, qml);
    QFETCH(QSize, size);
    QFETCH(QString, error);
    QFETCH(bool, flat);
    QTemporaryDir dir;
    QFile f(dir.filePath("Sample.qml"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(qml);
    f.close();
    QQmlEngine engine;
    Gallery::Entry e {"Sample", QUrl::fromLocalFile(f.fileName()).toString(), false};
    QString message;
    const QImage image = Gallery::render(&engine, e, &message);
    if (error.isEmpty()) {
        QVERIFY2(!image.isNull(), qPrintable(message));
        // The image is counted in device pixels. At a ratio of 2 it would be 100 x 80, and
        // dividing gives the 50 x 40 of the QML.
        QCOMPARE(image.size() / image.devicePixelRatio(), size);
        QCOMPARE(Gallery::isFlat(image), flat);
    } else {
        QVERIFY(image.isNull());
        QVERIFY2(message.contains(error), qPrintable(message));
    }
}

void TestHostServices::galleryEntriesSkipSingletons()
{
    // The entries come from the built-in resources, and this test makes no HostServices, so it
    // registers them itself.
    HostServices::initResources();
    const QList<Gallery::Entry> entries = Gallery::entries();
    for (const Gallery::Entry &e : entries) {
        // A QML singleton belongs to the engine and cannot be created as a component, so it has
        // nothing to render.
        QVERIFY2(e.name != "Constants" && e.name != "GlobalCache", qPrintable(e.name));
        QVERIFY(e.url.startsWith("qrc:/"));
        // Holds both ways: entries under the gallery path are marked as fixtures, and the others
        // are not.
        QCOMPARE(e.fixture, e.url.startsWith("qrc:/gallery/"));
    }
}

// Creates the application object before the tests run, which the windows and rendering above need.
QTEST_MAIN(TestHostServices)
#include "tst_hostservices.moc"

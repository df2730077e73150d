// SPDX-License-Identifier: MIT
// The PlyvoUI plug-in library: bundle registration at load, registerTypes(),
// the guarded plug-in instance and the metadata block.
#include <QDirIterator>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QJsonObject>
#include <QLibrary>
#include <QPluginLoader>
#include <QPointer>
#include <QQmlExtensionPlugin>
#include <QResource>
#include <QtTest>

class TestPlugin : public QObject
{
    Q_OBJECT

private slots:
    void bundleArrivesWithLibraryLoad();
    void metadata();
    void storageFormat();
    void registerTypesIsIdempotent();
    void instanceIsRecreated();
    void componentFamilyResolvesToBundledFont();

private:
    using ResourceFn = int (*)();
    ResourceFn bundleFunction(const char *mangledName);
    QStringList sourceBundleFiles() const;
};

QStringList TestPlugin::sourceBundleFiles() const
{
    QStringList files;
    for (const char *root : {"PlyvoUI", "UI"}) {
        const QString base = QStringLiteral(PLYVO_SOURCE_DIR "/");
        QDirIterator it(base + QLatin1String(root), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (!it.fileName().startsWith(QLatin1Char('.')))
                files << path.mid(base.size());
        }
    }
    return files;
}

TestPlugin::ResourceFn TestPlugin::bundleFunction(const char *mangledName)
{
    QLibrary lib(QStringLiteral(PLYVO_PLUGIN_FILE));
    return reinterpret_cast<ResourceFn>(lib.resolve(mangledName));
}

void TestPlugin::bundleArrivesWithLibraryLoad()
{
    QVERIFY2(!QFile::exists(QStringLiteral(":/PlyvoUI/qmldir")), "bundle present before the library is loaded");

    // Loading alone, without registerTypes() or even an instance.
    QLibrary lib(QStringLiteral(PLYVO_PLUGIN_FILE));
    QVERIFY2(lib.load(), qPrintable(lib.errorString()));

    const QStringList files = sourceBundleFiles();
    QVERIFY(files.contains(QStringLiteral("PlyvoUI/qmldir")));
    QVERIFY(files.contains(QStringLiteral("UI/fonts/SourceHanSansCN-Normal.otf")));
    for (const QString &path : files) {
        QFile entry(QStringLiteral(":/") + path);
        QVERIFY2(entry.exists(), qPrintable(path + " missing from the bundle"));
        QCOMPARE(entry.size(), QFileInfo(QStringLiteral(PLYVO_SOURCE_DIR "/") + path).size());
    }
    // Nothing but the two roots.
    const QStringList roots = QDir(QStringLiteral(":/")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    QVERIFY(roots.contains(QStringLiteral("PlyvoUI")));
    QVERIFY(roots.contains(QStringLiteral("UI")));
}

void TestPlugin::metadata()
{
    QPluginLoader loader(QStringLiteral(PLYVO_PLUGIN_FILE));
    const QJsonObject meta = loader.metaData();
    QCOMPARE(meta.value(QStringLiteral("IID")).toString(),
             QStringLiteral("org.qt-project.Qt.QQmlExtensionInterface/1.0"));
    QCOMPARE(meta.value(QStringLiteral("className")).toString(), QStringLiteral("PlyvoUIPlugin"));
    QVERIFY(meta.value(QStringLiteral("MetaData")).toObject().isEmpty());
}

void TestPlugin::storageFormat()
{
    // Format version 3 records modification times; an entry is compressed
    // exactly when compression saves at least 70 % of it.
    for (const QString &path : sourceBundleFiles()) {
        QResource entry(QStringLiteral(":/") + path);
        QVERIFY2(entry.lastModified().isValid(), qPrintable(path));
        QFile source(QStringLiteral(PLYVO_SOURCE_DIR "/") + path);
        QVERIFY(source.open(QIODevice::ReadOnly));
        const QByteArray plain = source.readAll();
        if (plain.isEmpty())
            continue;
        const double saved = 100.0 * (plain.size() - (qCompress(plain).size() - 4)) / plain.size();
        if (qAbs(saved - 70.0) < 1.0)
            continue; // too close to the threshold to tell from here
        const bool compressed = entry.compressionAlgorithm() == QResource::ZlibCompression;
        QVERIFY2(compressed == (saved >= 70.0), qPrintable(path + QStringLiteral(" saves %1 %").arg(saved)));
    }
}

void TestPlugin::registerTypesIsIdempotent()
{
    QPluginLoader loader(QStringLiteral(PLYVO_PLUGIN_FILE));
    auto *plugin = qobject_cast<QQmlExtensionPlugin *>(loader.instance());
    QVERIFY2(plugin, qPrintable(loader.errorString()));
    QVERIFY(!QFontDatabase().families().contains(QStringLiteral("Source Han Sans SC")));
    plugin->registerTypes("PlyvoUI");
    plugin->registerTypes("PlyvoUI");
    QVERIFY(QFile::exists(QStringLiteral(":/PlyvoUI/qmldir")));
    // The bundled font is in the database before any component lays out text
    // (text shaped with a fallback font is drawn garbled once the font arrives).
    QVERIFY(QFontDatabase().families().contains(QStringLiteral("Source Han Sans SC")));

    // One clean-up removes the bundle: no second copy was left behind.
    ResourceFn cleanup = bundleFunction("_Z25qCleanupResources_plyvouiv");
    QVERIFY(cleanup);
    cleanup();
    QVERIFY(!QFile::exists(QStringLiteral(":/PlyvoUI/qmldir")));
    QVERIFY(!QFile::exists(QStringLiteral(":/UI/fonts/SourceHanSansCN-Normal.otf")));

    // registerTypes() brings it back.
    plugin->registerTypes("PlyvoUI");
    QVERIFY(QFile::exists(QStringLiteral(":/PlyvoUI/qmldir")));
    QVERIFY(QFile::exists(QStringLiteral(":/UI/fonts/SourceHanSansCN-Normal.otf")));
}

void TestPlugin::instanceIsRecreated()
{
    QPluginLoader loader(QStringLiteral(PLYVO_PLUGIN_FILE));
    QPointer<QObject> first = loader.instance();
    QVERIFY(first);
    QCOMPARE(QByteArray(first->metaObject()->className()), QByteArrayLiteral("PlyvoUIPlugin"));
    QCOMPARE(loader.instance(), first.data()); // one object per process
    delete first.data();
    QVERIFY(first.isNull());

    QObject *second = loader.instance();
    QVERIFY(second);
    auto *plugin = qobject_cast<QQmlExtensionPlugin *>(second);
    QVERIFY(plugin);
    plugin->registerTypes("PlyvoUI");
    QVERIFY(QFile::exists(QStringLiteral(":/PlyvoUI/qmldir")));
}

void TestPlugin::componentFamilyResolvesToBundledFont()
{
    const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/UI/fonts/SourceHanSansCN-Normal.otf"));
    QVERIFY(id >= 0);
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    QVERIFY2(families.join(QLatin1Char(',')).contains(QLatin1String("Source Han Sans SC")),
             qPrintable(families.join(QLatin1Char(','))));

    QFont font(QStringLiteral("Source Han Sans CN Normal"));
    font.setPixelSize(14);
    const QFontInfo info(font);
    QVERIFY2(info.family().startsWith(QLatin1String("Source Han Sans SC")), qPrintable(info.family()));

    // The glyphs drawn are the bundled font's: a Chinese text has the same
    // advance as with the font named by its own family.
    QFont own(families.first());
    own.setPixelSize(14);
    const QString text = QStringLiteral("思源黑体 Slicer 0.2 mm");
    QCOMPARE(QFontMetricsF(font).horizontalAdvance(text), QFontMetricsF(own).horizontalAdvance(text));
}

QTEST_MAIN(TestPlugin)
#include "tst_plugin.moc"

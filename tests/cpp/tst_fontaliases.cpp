// SPDX-License-Identifier: MIT
// System families the components name ("SimSun", "Microsoft YaHei UI"): a
// system without them draws them with the bundled Source Han Sans, a system
// with them keeps its own.
#include "../../plugin/fontaliases.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPluginLoader>
#include <QQmlExtensionPlugin>
#include <QtTest>

// Tests the font mapping at two levels. missingFamilies() feeds made-up lists of installed fonts
// to the function that decides what is missing, so its result does not depend on the machine.
// pluginMapsWhatTheSystemLacks() loads the real plug-in and asks Qt which family it ends up using,
// and takes a different branch for each family depending on what the system had before
// registerTypes() ran.
class TestFontAliases : public QObject
{
    Q_OBJECT
private slots:
    void missingFamilies_data();
    void missingFamilies();
    void pluginMapsWhatTheSystemLacks();
};

void TestFontAliases::missingFamilies_data()
{
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QStringList>("missing");
    // The lists are compared in order, so the result has to name "SimSun" before "Microsoft YaHei
    // UI".
    QTest::newRow("neither") << QStringList {"DejaVu Sans", "Source Han Sans SC"}
                             << QStringList {"SimSun", "Microsoft YaHei UI"};
    QTest::newRow("SimSun present") << QStringList {"DejaVu Sans", "SimSun"} << QStringList {"Microsoft YaHei UI"};
    QTest::newRow("both, other case") << QStringList {"simsun", "MICROSOFT YAHEI UI"} << QStringList {};
    // "NSimSun" contains "SimSun", and "Microsoft YaHei" is the start of "Microsoft YaHei UI"; a
    // substring or prefix match would get this row wrong.
    QTest::newRow("a similar name is not the family")
        << QStringList {"Microsoft YaHei", "NSimSun"} << QStringList {"SimSun", "Microsoft YaHei UI"};
}

void TestFontAliases::missingFamilies()
{
    QFETCH(QStringList, installed);
    QFETCH(QStringList, missing);
    QCOMPARE(PlyvoFonts::missingFamilies(installed), missing);
}

void TestFontAliases::pluginMapsWhatTheSystemLacks()
{
    // Read before registerTypes(), which changes the fonts Qt knows about; a later list would not
    // show what the system itself had.
    const QStringList before = QFontDatabase().families();
    QPluginLoader loader(QStringLiteral(PLYVO_PLUGIN_FILE));
    auto *plugin = qobject_cast<QQmlExtensionPlugin *>(loader.instance());
    QVERIFY2(plugin, qPrintable(loader.errorString()));
    plugin->registerTypes("PlyvoUI");

    const QString chinese = QStringLiteral("切片预览");
    for (const QString &family : PlyvoFonts::systemFamilies()) {
        QFont font(family);
        font.setPixelSize(14);
        const QFontInfo info(font);
        if (before.contains(family, Qt::CaseInsensitive)) {
            // The system's own family stays in use.
            QVERIFY2(!QFont::substitutes(family).contains(QStringLiteral("Source Han Sans SC")), qPrintable(family));
            QCOMPARE(info.family().toLower(), family.toLower());
            continue;
        }
        QVERIFY2(info.family().startsWith(QLatin1String("Source Han Sans SC")),
                 qPrintable(family + QLatin1String(" -> ") + info.family()));
        const QFontMetricsF metrics(font);
        // The family name alone does not prove that the text can be drawn, so each character of
        // the sample is looked up too.
        for (const QChar c : chinese)
            QVERIFY2(metrics.inFont(c), qPrintable(family));
    }
}

QTEST_MAIN(TestFontAliases)
#include "tst_fontaliases.moc"

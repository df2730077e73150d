// SPDX-License-Identifier: MIT
// Every character of the interface catalogues is drawn by the families the
// components name (the bundled Source Han Sans and the system families mapped
// onto it): a Chinese interface shows no empty boxes.
#include "../../plugin/fontaliases.h"

#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QPluginLoader>
#include <QQmlExtensionPlugin>
#include <QSet>
#include <QXmlStreamReader>
#include <QtTest>

namespace {
// The characters of every translation in the catalogue, sorted.
QVector<uint> translatedCharacters(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return {};
    }
    // The set drops repeats, so each code point is looked up once per family.
    QSet<uint> seen;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("translation")) {
            // A plural translation keeps its text in child elements, which the default mode of
            // readElementText() would report as an error. toUcs4() yields whole code points, so a
            // character outside the basic plane is not split into two surrogates.
            for (uint c : xml.readElementText(QXmlStreamReader::IncludeChildElements).toUcs4()) {
                if (c > 0x7f) // ASCII is in every font
                    seen.insert(c);
            }
        }
    }
    // Characters read before a parse error are still returned, so the caller has to look at the
    // error text before it uses the list.
    if (xml.hasError())
        *error = xml.errorString();
    QVector<uint> out(seen.begin(), seen.end());
    // A QSet has no fixed order; sorting keeps the failure message the same from run to run.
    std::sort(out.begin(), out.end());
    return out;
}
} // namespace

// Crosses the translation catalogues with the font families and asks Qt's font metrics about each
// pair. A row parses its catalogue anew and shares nothing with other rows except the fonts the
// plug-in has set up.
class TestCatalogueGlyphs : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void everyCharacterHasAGlyph_data();
    void everyCharacterHasAGlyph();
};

void TestCatalogueGlyphs::initTestCase()
{
    // This has to come before any row builds a QFont: families the system lacks are drawn by the
    // bundled font only once the plug-in has mapped them.
    QPluginLoader loader(QStringLiteral(PLYVO_PLUGIN_FILE));
    auto *plugin = qobject_cast<QQmlExtensionPlugin *>(loader.instance());
    QVERIFY2(plugin, qPrintable(loader.errorString()));
    plugin->registerTypes("PlyvoUI");
}

void TestCatalogueGlyphs::everyCharacterHasAGlyph_data()
{
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<QString>("family");
    const QDir dir(QStringLiteral(PLYVO_SOURCE_DIR "/host/translations"));
    const QStringList catalogues = dir.entryList({QStringLiteral("*.ts")}, QDir::Files, QDir::Name);
    // With no catalogue the loop below would add no rows and nothing would be checked, so a wrong
    // directory fails here.
    QVERIFY(!catalogues.isEmpty());
    QStringList families {QStringLiteral("Source Han Sans CN Normal")};
    families << PlyvoFonts::systemFamilies();
    for (const QString &ts : catalogues) {
        // Two catalogues and three families give six rows, each named after the catalogue file and
        // the family.
        for (const QString &family : qAsConst(families))
            QTest::newRow(qPrintable(ts + QLatin1Char(' ') + family)) << dir.filePath(ts) << family;
    }
}

void TestCatalogueGlyphs::everyCharacterHasAGlyph()
{
    QFETCH(QString, catalogue);
    QFETCH(QString, family);
    QString error;
    const QVector<uint> characters = translatedCharacters(catalogue, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // A catalogue without any character above 0x7f fails here instead of passing through an empty
    // loop.
    QVERIFY(!characters.isEmpty());
    QFont font(family);
    font.setPixelSize(14);
    const QFontMetricsF metrics(font);
    QString missing;
    // Gaps are gathered rather than reported at the first one, so a single failure names all the
    // characters the family lacks.
    for (uint c : characters) {
        if (!metrics.inFontUcs4(c))
            missing += QString::fromUcs4(&c, 1);
    }
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("%1 has no glyph for: %2").arg(family, missing)));
}

QTEST_MAIN(TestCatalogueGlyphs)
#include "tst_catalogueglyphs.moc"

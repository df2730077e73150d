// SPDX-License-Identifier: MIT
// The gallery's index page: components grouped by folder, both pictures side
// by side, the registry name where there is one, every text escaped.
#include "gallery.h"
#include "hostservices.h"

#include <QRegularExpression>
#include <QtTest>

// Builds index rows by hand, has Gallery::indexHtml() turn them into a page, and searches the
// returned text for the expected markup. Most checks compare the positions of two pieces of text,
// so the order on the page is tested without an HTML parser. The last test uses no made-up rows:
// it compares the registry names with the gallery's own entries, which is why the resources and
// the module plugin are loaded first.
class TestGalleryIndex : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this once before the test functions, and a failure here keeps them from
    // running.
    void initTestCase()
    {
        HostServices::initResources();
        QVERIFY(HostServices::loadModulePlugin());
    }
    void groupsByFolder();
    void picturesSideBySide();
    void textsAreEscaped_data();
    void textsAreEscaped();
    void registryNamesOfTheBundle();
};

namespace {
// Picture names follow from the component name, so Zeta gets Zeta-dark.png and Zeta-light.png.
// Note and cases stay empty, and an empty registry name stands for a component that isn't
// registered.
Gallery::IndexRow row(const QString &name, const QString &folder, const QString &registry = QString())
{
    Gallery::IndexRow r;
    r.name = name;
    r.folder = folder;
    r.registryName = registry;
    r.darkPicture = name + QStringLiteral("-dark.png");
    r.lightPicture = name + QStringLiteral("-light.png");
    return r;
}

// The part of the page between one section's start and the next.
QString section(const QString &html, const QString &id)
{
    // Cutting out one section keeps a match in a neighbouring component from passing a check. An
    // unknown id gives an empty text, in which contains() finds nothing.
    const int from = html.indexOf(QStringLiteral("<section id=\"%1\">").arg(id));
    if (from < 0)
        return QString();
    // Ends at the first closing tag after the start, which relies on sections not being nested.
    return html.mid(from, html.indexOf(QStringLiteral("</section>"), from) - from);
}
} // namespace

void TestGalleryIndex::groupsByFolder()
{
    // The rows arrive unsorted and with the folders mixed, so the expected order can't be that of
    // the input.
    const QString html = Gallery::indexHtml({row("Zeta", "qml"), row("Beta", "secondqml"), row("Alpha", "qml")});
    const int qml = html.indexOf(QStringLiteral("<h2 id=\"folder-qml\">qml</h2>"));
    const int second = html.indexOf(QStringLiteral("<h2 id=\"folder-secondqml\">secondqml</h2>"));
    // A missing heading has position -1, and this condition fails for either of the two.
    QVERIFY(qml >= 0 && second > qml);
    const int alpha = html.indexOf(QStringLiteral("<h3>Alpha</h3>"));
    const int zeta = html.indexOf(QStringLiteral("<h3>Zeta</h3>"));
    const int beta = html.indexOf(QStringLiteral("<h3>Beta</h3>"));
    // Sorted by name inside their folder.
    QVERIFY(qml < alpha && alpha < zeta && zeta < second && second < beta);
    // The doctype must be the very first text, or browsers fall back to quirks mode.
    QVERIFY(html.startsWith(QStringLiteral("<!DOCTYPE html>")));
    QVERIFY(html.contains(QStringLiteral("<meta charset=\"utf-8\">")));
}

void TestGalleryIndex::picturesSideBySide()
{
    Gallery::IndexRow noPictures = row("Helper", "qml");
    // Empty picture names mean that there is nothing to show, and the note gives the reason
    // instead.
    noPictures.darkPicture.clear();
    noPictures.lightPicture.clear();
    noPictures.note = QStringLiteral("No picture: the root object is not visual");
    const QString html
        = Gallery::indexHtml({row("BasicButton", "qml", "BasicButton 1.0"), row("Unlisted", "secondqml"), noPictures});

    const QString button = section(html, "BasicButton");
    const int pictures = button.indexOf(QStringLiteral("<div class=\"pictures\">"));
    const int dark = button.indexOf(QStringLiteral("<img src=\"BasicButton-dark.png\""));
    const int light = button.indexOf(QStringLiteral("<img src=\"BasicButton-light.png\""));
    // Searched from the start of the block, so it finds the first closing tag after it. Both
    // pictures before that tag means that they share one block.
    const int end = button.indexOf(QStringLiteral("</div>"), pictures);
    QVERIFY2(pictures >= 0 && pictures < dark && dark < light && light < end, qPrintable(button));
    QVERIFY(button.contains(QStringLiteral("<code>BasicButton 1.0</code>")));

    QVERIFY(section(html, "Unlisted").contains(QStringLiteral("Not in the type registry")));
    Gallery::IndexRow withCases = row("Dialog", "qml");
    withCases.cases.append({QStringLiteral("add camera"), QStringLiteral("Dialog-add-camera-dark.png"),
                            QStringLiteral("Dialog-add-camera-light.png")});
    const QString dialog = section(Gallery::indexHtml({withCases}), "Dialog");
    const int caption = dialog.indexOf(QStringLiteral("<h4>add camera</h4>"));
    const int caseDark = dialog.indexOf(QStringLiteral("<img src=\"Dialog-add-camera-dark.png\""));
    const int caseLight = dialog.indexOf(QStringLiteral("<img src=\"Dialog-add-camera-light.png\""));
    // The component's own pictures come first, then the caption of the case, then the dark and the
    // light picture of that case.
    QVERIFY2(dialog.indexOf(QStringLiteral("Dialog-light.png")) < caption && caption < caseDark && caseDark < caseLight,
             qPrintable(dialog));
    const QString helper = section(html, "Helper");
    QVERIFY(!helper.contains(QStringLiteral("<img")));
    QVERIFY(helper.contains(QStringLiteral("the root object is not visual")));
}

void TestGalleryIndex::textsAreEscaped_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("note");
    // Holds the four characters that toHtmlEscaped() replaces: <, >, & and the double quote.
    QTest::newRow("markup in a name") << "A<b>&\"B" << QString();
    QTest::newRow("markup in a note") << "Plain"
                                      << "<script>alert(1)</script> & \"quoted\"";
}

void TestGalleryIndex::textsAreEscaped()
{
    QFETCH(QString, name);
    QFETCH(QString, note);
    // Folder and registry name carry markup in both data rows, so these two fields are tested
    // whatever the row is about.
    Gallery::IndexRow r = row(name, "qml<i>", "R<1> 1.0");
    r.note = note;
    const QString html = Gallery::indexHtml({r});
    // These tags come from the input alone. The check also means that the page's own markup can't
    // use a plain <b> or <i>.
    for (const QString &raw :
         {QStringLiteral("<b>"), QStringLiteral("<script>"), QStringLiteral("<i>"), QStringLiteral("<1>")})
        QVERIFY2(!html.contains(raw), qPrintable(raw));
    // A<b>&"B has to appear as A&lt;b&gt;&amp;&quot;B, escaped once and not twice.
    QVERIFY(html.contains(QStringLiteral("<h3>%1</h3>").arg(name.toHtmlEscaped())));
    // Each text contains the empty string, so without a note this check would prove nothing.
    if (!note.isEmpty())
        QVERIFY(html.contains(note.toHtmlEscaped()));
    // Attribute values stay inside their quotes.
    static const QRegularExpression attribute(QStringLiteral("(?:src|id|href)=\"([^\"]*)\""));
    auto it = attribute.globalMatch(html);
    while (it.hasNext()) {
        // Group 1 is the text between the quotes of a src, id or href.
        const QString value = it.next().captured(1);
        QVERIFY2(!value.contains(QLatin1Char('<')) && !value.contains(QLatin1Char('>')), qPrintable(value));
    }
}

void TestGalleryIndex::registryNamesOfTheBundle()
{
    // Maps a file's path inside the bundle to its type name and version.
    const QHash<QString, QString> names = Gallery::registryNames();
    QCOMPARE(names.value(QStringLiteral("qml/BasicButton.qml")), QStringLiteral("BasicButton 1.0"));
    QCOMPARE(names.value(QStringLiteral("qml/Constants.qml")), QStringLiteral("Constants 1.0"));
    // Every registered component has an entry in the gallery under that file.
    QSet<QString> files;
    for (const Gallery::Entry &e : Gallery::entries()) {
        files.insert(e.file);
        QVERIFY2(e.folder == QLatin1String("qml") || e.folder == QLatin1String("secondqml"), qPrintable(e.file));
        // The three fields must agree, because the path is what ties an entry to its registry
        // name: folder qml and name BasicButton make qml/BasicButton.qml.
        QCOMPARE(e.file, e.folder + QLatin1Char('/') + e.name + QStringLiteral(".qml"));
    }
    for (auto it = names.cbegin(); it != names.cend(); ++it) {
        QFile file(QStringLiteral(":/PlyvoUI/") + it.key());
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(it.key()));
        if (!file.readAll().contains("pragma Singleton"))
            QVERIFY2(files.contains(it.key()), qPrintable(it.key()));
    }
}

QTEST_MAIN(TestGalleryIndex)
#include "tst_galleryindex.moc"

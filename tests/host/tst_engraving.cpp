// SPDX-License-Identifier: MIT
// The laser and plotter jobs on the host: picture processing (modes, the
// newest request winning, a URL per result), the G-code writer (placement
// in millimetres, rotation, order, hidden objects, refusals) and the relief
// of the image import.
#include "engravinggcode.h"
#include "engravingpictures.h"
#include "hostservices.h"
#include "reliefbuilder.h"
#include "scenemodel.h"

#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Sends small made-up pictures and shapes through the engraving code and compares the results with
// values that can be worked out by hand. EngravingPicture works directly, while EngravingPictures
// works in the background and answers by signal, so its tests call waitForDone() and then let QTRY
// macros run the event loop. For G-code, outlines() turns one object into polygons and generate()
// turns a list of objects into lines, an extent and an object count. ReliefMaker::build() makes a
// grid of heights from a picture, and the last test follows a picture through ImageImport into the
// scene.
QImage gradient(int w, int h)
{
    QImage img(w, h, QImage::Format_Grayscale8);
    // Each row climbs from 0 at the left to 255 at the right. At width 64, column 31 gets 31 * 255
    // / 63 = 125 and column 32 gets 129, so a threshold of 128 splits the picture in the middle.
    // The max() avoids a division by zero for a picture one pixel wide.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.scanLine(y)[x] = uchar(x * 255 / std::max(1, w - 1));
    return img;
}

// Reads one byte per pixel, so the picture must be 8-bit grayscale.
int count(const QImage &img, int value)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += img.constScanLine(y)[x] == value;
    return n;
}

// The suffix of the name selects the file format. The file goes away with the temporary directory,
// so dir must live as long as the path is used.
QString savePicture(const QTemporaryDir &dir, const QImage &img, const QString &name)
{
    const QString path = dir.filePath(name);
    img.save(path);
    return path;
}
} // namespace

class TestEngraving : public QObject
{
    Q_OBJECT
private slots:
    void pictureModes_data();
    void pictureModes();
    void pictureFlipAndReverse();
    void refusedSources();
    void newestRequestWins();
    void gcodeRotatedRectangle();
    void gcodeOrderAndHidden();
    void gcodeRefusals_data();
    void gcodeRefusals();
    void gcodeNoNan();
    void gcodeTextAndPicture();
    void gcodePlotter();
    void relief();
    void imageImport();
};

void TestEngraving::pictureModes_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("twoLevels");
    QTest::newRow("black") << "black" << true;
    QTest::newRow("dither") << "dither" << true;
    QTest::newRow("vector") << "vector" << true;
    QTest::newRow("gray") << "gray" << false;
}

void TestEngraving::pictureModes()
{
    QFETCH(QString, mode);
    QFETCH(bool, twoLevels);
    const QImage src = gradient(64, 32);
    const QImage out = EngravingPicture::process(src, PictureSettings::fromMap({{"mode", mode}, {"threshold", 128}}));
    QCOMPARE(out.size(), src.size());
    // The gradient's ends are 0 and 255, so both levels are expected in gray mode too. What sets
    // the other modes apart is the sum: it reaches 64 * 32 = 2048 only when no pixel lies between
    // the two.
    const int black = count(out, 0), white = count(out, 255);
    QVERIFY(black > 0);
    QVERIFY(white > 0);
    QCOMPARE(black + white == 64 * 32, twoLevels);
    if (mode == "black") {
        // left half (below 128) black, right half white
        QCOMPARE(out.pixelColor(10, 5).value(), 0);
        // Column 60 holds 60 * 255 / 63 = 242, well above the threshold.
        QCOMPARE(out.pixelColor(60, 5).value(), 255);
    } else if (mode == "dither") {
        // the middle of a gradient is about half black
        int mid = 0;
        // Column 32 holds 129, close to half of 255, so about 16 of its 32 pixels should turn
        // black; 9 to 23 are accepted because dithering isn't exact.
        for (int y = 0; y < 32; ++y)
            mid += out.constScanLine(y)[32] == 0;
        QVERIFY2(mid > 8 && mid < 24, qPrintable(QString::number(mid)));
    } else if (mode == "vector") {
        // a solid black area keeps only its edge
        QImage square(20, 20, QImage::Format_Grayscale8);
        square.fill(255);
        // The painter is a temporary that ends with this statement, so the drawing is finished
        // before the picture is processed.
        QPainter(&square).fillRect(5, 5, 10, 10, Qt::black);
        const QImage edge = EngravingPicture::process(square, PictureSettings::fromMap({{"mode", "vector"}}));
        // The outline of a 10 by 10 square is one pixel wide: 4 * 10 less the 4 corners counted
        // twice makes 36.
        QCOMPARE(count(edge, 0), 36);
        QCOMPARE(edge.pixelColor(10, 10).value(), 255);
        QCOMPARE(edge.pixelColor(5, 10).value(), 0);
    }
}

void TestEngraving::pictureFlipAndReverse()
{
    const QImage src = gradient(10, 4);
    // Flip 2 mirrors left to right, so the black left end of the gradient turns up in column 9.
    const QImage flipped = EngravingPicture::process(src, PictureSettings::fromMap({{"flip", 2}, {"threshold", 128}}));
    QCOMPARE(flipped.pixelColor(0, 0).value(), 255);
    QCOMPARE(flipped.pixelColor(9, 0).value(), 0);
    const QImage reversed
        = EngravingPicture::process(src, PictureSettings::fromMap({{"reverse", true}, {"threshold", 128}}));
    // Reversing swaps dark and light in place: the pixel that was 0 is now 255 without having
    // moved.
    QCOMPARE(reversed.pixelColor(0, 0).value(), 255);
    // out of range settings are limited, not taken
    const PictureSettings s = PictureSettings::fromMap({{"threshold", 999}, {"contrast", -4}, {"flip", "x"}});
    // A number beyond the range goes to the nearest limit, 999 to 255 and -4 to 1, while a flip
    // that isn't a number becomes 0.
    QCOMPARE(s.threshold, 255);
    QCOMPARE(s.contrast, 1);
    QCOMPARE(s.flip, 0);
}

void TestEngraving::refusedSources()
{
    QString error;
    QVERIFY(EngravingPicture::load("http://example.invalid/a.png", &error).isNull());
    QVERIFY(!error.isEmpty());
    QVERIFY(EngravingPicture::load("/nonexistent/none.png", &error).isNull());
    QTemporaryDir dir;
    // The name says PNG but the bytes are plain text, so the refusal has to come from the
    // contents.
    QFile f(dir.filePath("text.png"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("not a picture");
    f.close();
    QVERIFY(EngravingPicture::load(f.fileName(), &error).isNull());

    EngravingPictures pictures;
    QSignalSpy failed(&pictures, &EngravingPictures::failed);
    QSignalSpy processed(&pictures, &EngravingPictures::processed);
    pictures.process("obj1", f.fileName(), {});
    pictures.waitForDone();
    // The wait ends the background work, but the signal may still need the event loop, which this
    // macro runs until the count fits.
    QTRY_COMPARE(failed.count(), 1);
    QCOMPARE(processed.count(), 0);
    // A failure must end the busy state just as a result does.
    QVERIFY(!pictures.busy());
}

void TestEngraving::newestRequestWins()
{
    QTemporaryDir dir;
    // With 1.8 million pixels against 64, the first job is likely to be still running when the
    // second is asked for.
    const QString big = savePicture(dir, gradient(1500, 1200), "big.png");
    const QString small = savePicture(dir, gradient(8, 8), "small.png");
    EngravingPictures pictures;
    QSignalSpy processed(&pictures, &EngravingPictures::processed);
    QSignalSpy busy(&pictures, &EngravingPictures::busyChanged);
    const int first = pictures.process("obj1", big, {{"mode", "dither"}});
    const int second = pictures.process("obj1", small, {{"mode", "black"}});
    QVERIFY(pictures.busy());
    QVERIFY(pictures.pending("obj1"));
    pictures.waitForDone();
    QTRY_VERIFY(!pictures.busy());
    // Two requests for one object give a single signal: the older one is dropped without a result
    // or a report.
    QCOMPARE(processed.count(), 1);
    // Argument 2 is the number that process() returned, and argument 1 is the URL of the result.
    QCOMPARE(processed.at(0).at(2).toInt(), second);
    QVERIFY(first != second);
    QCOMPARE(pictures.result("obj1").size(), QSize(8, 8));
    const QString url1 = processed.at(0).at(1).toString();
    QVERIFY(url1.startsWith("image://engraving/"));
    QCOMPARE(pictures.picture(url1.mid(18)).size(), QSize(8, 8));
    // another result of the same object: a new URL, the old picture gone
    pictures.process("obj1", small, {{"mode", "gray"}});
    pictures.waitForDone();
    QTRY_COMPARE(processed.count(), 2);
    const QString url2 = processed.at(1).at(1).toString();
    // QML caches pictures by URL, so the same URL would go on showing the old result.
    QVERIFY(url2 != url1);
    QVERIFY(pictures.picture(url1.mid(18)).isNull());
    QVERIFY(!pictures.pending("obj1"));
}

void TestEngraving::gcodeRotatedRectangle()
{
    EngravingObject rect;
    rect.kind = EngravingObject::Rect;
    rect.x = 10;
    rect.y = 20;
    rect.width = 30;
    rect.height = 10;
    rect.rotation = 90;
    const QVector<QPolygonF> paths = EngravingGcodeWriter::outlines(rect);
    QCOMPARE(paths.size(), 1);
    // bottom-left corner, turned clockwise by 90 degrees about (25, 25)
    QCOMPARE(paths[0][0].x(), 20.0);
    QCOMPARE(paths[0][0].y(), 40.0);
    const EngravingGcode g = EngravingGcodeWriter::generate({rect}, EngravingParameters());
    QVERIFY2(g.ok, qPrintable(g.error));
    QVERIFY(g.lines.contains("G0 X20.000 Y40.000 F3000"));
    // The bottom-right corner (40, 20) lies at (15, -5) from the centre and turns to (-5, -15),
    // which is (20, 10).
    QVERIFY(g.lines.contains("G1 X20.000 Y10.000 F1000"));
    // The turn swaps the sides: 30 by 10 becomes 10 wide and 30 high about the same centre.
    QCOMPARE(g.extent, QRectF(QPointF(20, 10), QPointF(30, 40)));
    QVERIFY(g.lines.contains("M3 S1000"));
}

void TestEngraving::gcodeOrderAndHidden()
{
    EngravingObject top, bottom, hidden;
    top.x = 0, top.y = 0, top.width = 10, top.height = 10, top.z = 5;
    bottom.x = 50, bottom.y = 0, bottom.width = 10, bottom.height = 10, bottom.z = 1;
    hidden.x = 200, hidden.y = 200, hidden.width = 10, hidden.height = 10, hidden.hidden = true;
    // The list order is neither the z order nor its reverse, so the order of the output must come
    // from z: the lower object first.
    const EngravingGcode g = EngravingGcodeWriter::generate({top, hidden, bottom}, EngravingParameters());
    QVERIFY(g.ok);
    QCOMPARE(g.objects, 2);
    const int firstBottom = g.lines.indexOf("G0 X50.000 Y0.000 F3000");
    const int firstTop = g.lines.indexOf("G0 X0.000 Y0.000 F3000");
    // indexOf() gives -1 for a missing line, so this also proves that the move exists.
    QVERIFY(firstBottom > 0);
    QVERIFY(firstTop > firstBottom);
    QVERIFY(!g.lines.join('\n').contains("X200.000"));
    // Reaches from 0 to 50 + 10 = 60. Had the hidden object been counted, it would stretch to 210.
    QCOMPARE(g.extent, QRectF(0, 0, 60, 10));
}

void TestEngraving::gcodeRefusals_data()
{
    QTest::addColumn<int>("speed");
    QTest::addColumn<bool>("onlyHidden");
    QTest::newRow("speed 0") << 0 << false;
    // The speed is valid here, so the refusal can only come from having nothing visible to
    // engrave.
    QTest::newRow("no objects") << 1000 << true;
}

void TestEngraving::gcodeRefusals()
{
    QFETCH(int, speed);
    QFETCH(bool, onlyHidden);
    EngravingObject rect;
    rect.width = rect.height = 10;
    rect.hidden = onlyHidden;
    EngravingParameters p;
    p.workSpeed = speed;
    const EngravingGcode g = EngravingGcodeWriter::generate({rect}, p);
    QVERIFY(!g.ok);
    QVERIFY(!g.error.isEmpty());
    // A refused job carries no lines at all, not the part made before the problem was found.
    QVERIFY(g.lines.isEmpty());
}

void TestEngraving::gcodeNoNan()
{
    EngravingObject bad, good;
    bad.x = qQNaN();
    bad.width = bad.height = 10;
    good.width = good.height = 10;
    good.rotation = 33;
    good.kind = EngravingObject::Ellipse;
    const EngravingGcode g = EngravingGcodeWriter::generate({bad, good}, EngravingParameters());
    QVERIFY(g.ok);
    // The object with a NaN position is left out and the job goes on with the other one.
    QCOMPARE(g.objects, 1);
    const QString text = g.lines.join('\n').toLower();
    QVERIFY(!text.contains("nan"));
    QVERIFY(!text.contains("inf"));
}

void TestEngraving::gcodeTextAndPicture()
{
    EngravingObject text;
    text.kind = EngravingObject::Text;
    text.text = "Plyvo";
    text.x = 5, text.y = 5, text.width = 40, text.height = 12;
    const QVector<QPolygonF> glyphs = EngravingGcodeWriter::outlines(text);
    // Five letters give at least one outline each; letters with a hole, such as P and o, add more.
    QVERIFY(glyphs.size() >= 5);
    for (const QPolygonF &p : glyphs)
        for (const QPointF &q : p) {
            // The text must fit its box, from 5 to 5 + 40 = 45 across and from 5 to 5 + 12 = 17
            // up, with a little room for rounding.
            QVERIFY(q.x() >= 5 - 1e-6 && q.x() <= 45 + 1e-6);
            QVERIFY(q.y() >= 5 - 1e-6 && q.y() <= 17 + 1e-6);
        }

    EngravingObject picture;
    picture.kind = EngravingObject::Image;
    picture.width = 10, picture.height = 5;
    // Two lines a millimetre make 10 by 5 mm into 20 by 10 pixels, the size of the bitmap below,
    // so each pixel row becomes one line.
    picture.density = 2;
    picture.bitmap = QImage(20, 10, QImage::Format_Grayscale8);
    picture.bitmap.fill(0);
    const QVector<QPolygonF> lines = EngravingGcodeWriter::outlines(picture);
    QCOMPARE(lines.size(), 10); // 5 mm at 2 lines a millimetre, each one run
    // Lines are 0.5 mm apart and run through the middle of their row. The first lies half a step
    // below the top edge, at 5 - 0.25 = 4.75, and the next at 4.25.
    QCOMPARE(lines[0][0], QPointF(0, 4.75));
    QCOMPARE(lines[0][1], QPointF(10, 4.75));
    QCOMPARE(lines[1][0], QPointF(10, 4.25)); // back the other way
    picture.bitmap.fill(255);
    // White pixels are not engraved, so an all-white picture has no lines.
    QVERIFY(EngravingGcodeWriter::outlines(picture).isEmpty());
}

void TestEngraving::gcodePlotter()
{
    EngravingObject rect;
    rect.width = rect.height = 10;
    EngravingParameters p;
    p.plotter = true;
    p.workDepth = 12;
    p.travelHeight = 5;
    const EngravingGcode g = EngravingGcodeWriter::generate({rect}, p);
    QVERIFY(g.ok);
    // The depth is given as a positive number and written as a negative Z, while the travel height
    // stays positive.
    QVERIFY(g.lines.contains("G1 Z-12.000 F1000"));
    QVERIFY(g.lines.contains("G0 Z5.000"));
    QVERIFY(!g.lines.join('\n').contains("M3"));
    QTemporaryDir dir;
    QString error;
    const QString file = dir.filePath("job.gcode");
    QVERIFY(EngravingGcodeWriter::write(g, file, &error));
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // Equal counts mean that the last line ends with a newline too.
    QCOMPARE(QString::fromUtf8(f.readAll()).count('\n'), g.lines.size());
    // The folder "none" doesn't exist, and write() reports failure instead of creating it.
    QVERIFY(!EngravingGcodeWriter::write(g, dir.filePath("none/job.gcode"), &error));
}

void TestEngraving::relief()
{
    QImage img(4, 2, QImage::Format_Grayscale8);
    img.fill(0);
    img.scanLine(0)[3] = 255;
    ReliefParameters p;
    p.base = 1;
    p.height = 2;
    p.width = 40;
    p.smoothing = 0;
    Relief r = ReliefMaker::build(img, p);
    QCOMPARE(r.columns, 4);
    QCOMPARE(r.rows, 2);
    // Depth follows from the picture's proportions: 40 * 2 / 4 = 20.
    QCOMPARE(r.depth, 20.0);
    // Black gets the base plus the full height, 1 + 2 = 3, and the one white pixel, at index 3 of
    // the first row, only the base of 1.
    QCOMPARE(r.heights[0], 3.0f); // darker is higher
    QCOMPARE(r.heights[3], 1.0f);
    p.lighterIsHigher = true;
    r = ReliefMaker::build(img, p);
    QCOMPARE(r.heights[0], 1.0f);
    QCOMPARE(r.heights[3], 3.0f);
    p.smoothing = 1;
    r = ReliefMaker::build(img, p);
    // Smoothing mixes the white pixel with its dark neighbours, so its height falls below 3 but
    // stays above the base.
    QVERIFY(r.heights[3] < 3.0f && r.heights[3] > 1.0f);
    // large pictures are sampled down to at most 1000 a side
    r = ReliefMaker::build(gradient(3000, 1500), p);
    // Both sides shrink by the same factor of 3, which keeps the proportions.
    QCOMPARE(r.columns, 1000);
    QCOMPARE(r.rows, 500);
    for (float h : r.heights)
        QVERIFY(std::isfinite(h) && h >= 1.0f - 1e-4f && h <= 3.0f + 1e-4f);
    QVERIFY(ReliefMaker::build(QImage(), p).isNull());
    p.width = 0;
    QVERIFY(ReliefMaker::build(img, p).isNull());
}

void TestEngraving::imageImport()
{
    HostServices services;
    auto *import = services.contextObject<ImageImport>("hostImageImport");
    QVERIFY(import);
    SceneModel *scene = services.scene();
    const int before = scene->modelCount();
    QSignalSpy message(import, &ImageImport::message);
    // Without a picture, accept() must refuse and leave the scene as it was.
    QVERIFY(!import->accept());
    QCOMPARE(scene->modelCount(), before);
    QTemporaryDir dir;
    QVERIFY(import->setPicture(savePicture(dir, gradient(40, 20), "sun.png")));
    import->setBaseHeight("0.50");
    import->setMaxHeight("2.00");
    import->setMeshWidth("80.00");
    import->setLighterOrDarker(1);
    import->setBlur("3");
    QVERIFY(import->accept());
    QCOMPARE(scene->modelCount(), before + 1);
    QVERIFY(scene->modelNames().last().startsWith("relief_sun"));
    QCOMPARE(import->lastRelief().width, 80.0);
    // The 40 by 20 picture is half as deep as it is wide, so a width of 80 gives a depth of 40.
    QCOMPARE(import->lastRelief().depth, 40.0);
    // The top is the base plus the height, 0.50 + 2.00 = 2.5; the small margin allows for float
    // rounding.
    QVERIFY(import->lastRelief().maxHeight() <= 2.5 + 1e-4);
    QVERIFY(!import->setPicture(dir.filePath("none.png")));
}

QTEST_MAIN(TestEngraving)
#include "tst_engraving.moc"

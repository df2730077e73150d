// SPDX-License-Identifier: MIT
// Prints the time of each engraving step, as a ratio to one plain pass over
// the same photo (a grey conversion) measured in the same run.
#include "engravinggcode.h"
#include "engravingpictures.h"
#include "reliefbuilder.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {
// Draws a diagonal gradient with 40 ellipses over it, the same picture on each run, so no photo
// file is needed. At 4000 x 3000 the centres run from (0, 0) to (3783, 2379) and the remainders
// change nothing; in smaller pictures they wrap the centres back inside.
QImage photo(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient g(0, 0, w, h);
    g.setColorAt(0, Qt::black);
    g.setColorAt(0.5, QColor(200, 120, 40));
    g.setColorAt(1, Qt::white);
    p.fillRect(img.rect(), g);
    p.setBrush(Qt::darkBlue);
    for (int i = 0; i < 40; ++i)
        p.drawEllipse(QPoint((i * 97) % w, (i * 61) % h), w / 20, h / 20);
    return img;
}

// Runs f once on the calling thread. The result of f is not returned, so callers store it through
// a captured reference.
template<typename F> double ms(F f)
{
    QElapsedTimer t;
    t.start();
    f();
    return t.nsecsElapsed() / 1e6;
}
} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QImage src = photo(4000, 3000);
    const double floor = ms([&] {
        // The volatile write gives the conversion a result that is used, so it is not dropped as
        // dead code.
        volatile int w = src.convertToFormat(QImage::Format_Grayscale8).width();
        (void)w;
    });
    std::printf("floor: grey conversion of 4000 x 3000: %.1f ms\n", floor);
    const char *modes[] = {"black", "gray", "dither", "vector"};
    for (const char *m : modes) {
        const double t = ms([&] { EngravingPicture::process(src, PictureSettings::fromMap({{"mode", m}})); });
        std::printf("process %-6s 4000 x 3000: %8.1f ms (%.1f x floor)\n", m, t, t / floor);
    }

    QVector<EngravingObject> objects;
    for (int i = 0; i < 500; ++i) {
        EngravingObject o;
        // Cycles through the three kinds: 167 rectangles, 167 ellipses and 166 texts.
        o.kind = i % 3 == 0 ? EngravingObject::Rect : i % 3 == 1 ? EngravingObject::Ellipse : EngravingObject::Text;
        o.text = QStringLiteral("Plyvo%1").arg(i);
        // 25 objects to a row at a pitch of 11, leaving a gap of 1 between unrotated neighbours.
        // Object 499 lands in column 24, row 19, at (264, 209).
        o.x = (i % 25) * 11;
        o.y = (i / 25) * 11;
        o.width = o.height = 10;
        o.rotation = i % 90;
        o.z = i;
        objects << o;
    }
    EngravingGcode g;
    double t = ms([&] { g = EngravingGcodeWriter::generate(objects, EngravingParameters()); });
    std::printf("G-code of 500 objects: %8.1f ms, %d lines (%.1f x floor)\n", t, int(g.lines.size()), t / floor);

    EngravingObject picture;
    picture.kind = EngravingObject::Image;
    // 300 x 225 keeps the photo's 4:3 shape; at a density of 10 that is 3000 x 2250 dots.
    picture.width = 300;
    picture.height = 225;
    picture.density = 10;
    // Dithered outside the timed call, so the next figure is for the G-code alone.
    picture.bitmap = EngravingPicture::process(src, PictureSettings::fromMap({{"mode", "dither"}}));
    t = ms([&] { g = EngravingGcodeWriter::generate({picture}, EngravingParameters()); });
    std::printf("G-code of a 300 mm picture at 10 dot/mm: %8.1f ms, %d lines (%.1f x floor)\n", t, int(g.lines.size()),
                t / floor);

    Relief r;
    t = ms([&] { r = ReliefMaker::build(src, ReliefParameters()); });
    std::printf("relief of 4000 x 3000 (%d x %d samples, smoothing 9): %8.1f ms (%.1f x floor)\n", r.columns, r.rows, t,
                t / floor);

    // The event loop while the worker processes the photo: longest pause.
    QTemporaryDir dir;
    const QString file = dir.filePath("photo.png");
    src.save(file);
    EngravingPictures pictures;
    QElapsedTimer gap;
    double longest = 0;
    QTimer tick;
    tick.setInterval(1);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        longest = std::max(longest, gap.nsecsElapsed() / 1e6);
        gap.restart();
    });
    // Connected before process() is called, so the end of the work cannot be missed. The check
    // keeps a change to busy from ending the loop.
    QObject::connect(&pictures, &EngravingPictures::busyChanged, [&] {
        if (!pictures.busy())
            app.quit();
    });
    QElapsedTimer whole;
    whole.start();
    // Started before process(), so the time that call itself holds this thread counts towards the
    // first pause. Since the timer ticks each millisecond, even an idle loop shows a pause of
    // about 1 ms.
    gap.start();
    tick.start();
    pictures.process("photo", file, {{"mode", "dither"}});
    app.exec();
    std::printf("worker: photo read and dithered in %.1f ms; longest event-loop pause meanwhile %.1f ms (target 50)\n",
                whole.nsecsElapsed() / 1e6, longest);
    return 0;
}

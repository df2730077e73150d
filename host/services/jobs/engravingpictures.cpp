// SPDX-License-Identifier: MIT
#include "engravingpictures.h"

#include "hostservices.h"

#include <QCoreApplication>
#include <QFile>
#include <QImageReader>
#include <QPointer>
#include <QQuickImageProvider>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace {
// Loads pictures, turns them into grey or black-and-white images for engraving on pool threads,
// and serves them to QML by URL. process() gives each request a serial and starts a task; a queued
// call brings the outcome back to the object's thread, where deliver() accepts it only if its key
// has had no newer request. An accepted image is kept per key for result() and put into a store
// shared with the image provider. The mutex guards that store, while the per-key maps are not
// touched by the pool tasks.
int bounded(const QVariant &v, int lo, int hi, int fallback)
{
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (!ok || !std::isfinite(d))
        return fallback;
    return std::clamp(int(std::lround(d)), lo, hi);
}
} // namespace

// Missing or non-numeric values fall back to the defaults and numbers are limited to their range,
// so a threshold of 300 becomes 255. An unknown mode leaves the default mode.
PictureSettings PictureSettings::fromMap(const QVariantMap &map)
{
    PictureSettings s;
    const QString mode = map.value(QStringLiteral("mode")).toString();
    if (mode == QLatin1String("gray"))
        s.mode = Gray;
    else if (mode == QLatin1String("dither"))
        s.mode = Dither;
    else if (mode == QLatin1String("vector"))
        s.mode = Vector;
    s.threshold = bounded(map.value(QStringLiteral("threshold")), 1, 255, s.threshold);
    s.contrast = bounded(map.value(QStringLiteral("contrast")), 1, 100, s.contrast);
    s.brightness = bounded(map.value(QStringLiteral("brightness")), 1, 100, s.brightness);
    s.white = bounded(map.value(QStringLiteral("white")), 1, 255, s.white);
    s.flip = bounded(map.value(QStringLiteral("flip")), 0, 3, 0);
    s.reverse = map.value(QStringLiteral("reverse")).toBool();
    s.original = map.value(QStringLiteral("original")).toBool();
    return s;
}

// Accepts a plain path, a file URL or a qrc URL. A null image means failure, with the reason in
// *error if the caller gave one.
QImage EngravingPicture::load(const QString &source, QString *error)
{
    QString path = source;
    const QUrl url(source);
    if (url.scheme() == QLatin1String("file"))
        path = url.toLocalFile();
    else if (url.scheme() == QLatin1String("qrc"))
        path = QLatin1Char(':') + url.path();
    else if (!url.scheme().isEmpty() && url.scheme().size() > 1) {
        if (error)
            *error = QStringLiteral("pictures are read from files only");
        return QImage();
    }
    QImageReader reader(path);
    // The size is asked for before decoding, so an oversized picture is refused without allocating
    // its pixels. The 64-bit product keeps large dimensions from overflowing; 10000 x 10000 is
    // just accepted.
    const QSize size = reader.size();
    if (size.isValid() && qint64(size.width()) * size.height() > 100000000) {
        if (error)
            *error = QStringLiteral("the picture is too large");
        return QImage();
    }
    QImage image = reader.read();
    if (image.isNull() && error)
        *error = reader.errorString();
    return image;
}

// The steps run in a fixed order: flatten to grey, flip, invert, then the chosen mode. Threshold,
// contrast and the rest therefore act on the inverted values.
QImage EngravingPicture::process(const QImage &source, const PictureSettings &s)
{
    if (source.isNull())
        return QImage();
    // Transparent areas count as white paper.
    QImage flat(source.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    {
        QImage argb = source.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < argb.height(); ++y) {
            const QRgb *in = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
            QRgb *out = reinterpret_cast<QRgb *>(flat.scanLine(y));
            for (int x = 0; x < argb.width(); ++x) {
                const int a = qAlpha(in[x]);
                const int g = qGray(in[x]);
                // Blends the grey value over white by its alpha. Black at alpha 128 gives 255 *
                // 127 / 255 = 127, and alpha 0 gives 255.
                const int v = (g * a + 255 * (255 - a)) / 255;
                out[x] = qRgb(v, v, v);
            }
        }
    }
    QImage grey = flat.convertToFormat(QImage::Format_Grayscale8);
    // Bit 1 (value 2) mirrors left to right and bit 0 (value 1) top to bottom, so 3 does both.
    if (s.flip)
        grey = grey.mirrored(s.flip & 2, s.flip & 1);
    if (s.reverse)
        grey.invertPixels();
    // The unprocessed view still shows the flip and the inversion.
    if (s.original)
        return grey;

    const int w = grey.width(), h = grey.height();
    QImage out(w, h, QImage::Format_Grayscale8);
    switch (s.mode) {
    case PictureSettings::Black:
    case PictureSettings::Vector:
        for (int y = 0; y < h; ++y) {
            const uchar *in = grey.constScanLine(y);
            uchar *o = out.scanLine(y);
            for (int x = 0; x < w; ++x)
                o[x] = in[x] < s.threshold ? 0 : 255;
        }
        if (s.mode == PictureSettings::Vector) {
            // Keep the black pixels that touch white (or the border).
            const QImage solid = out;
            for (int y = 0; y < h; ++y) {
                uchar *o = out.scanLine(y);
                const uchar *row = solid.constScanLine(y);
                for (int x = 0; x < w; ++x) {
                    if (row[x] != 0)
                        continue;
                    // The border tests come first and end the evaluation, which keeps the
                    // neighbour reads inside the image. Of a solid 3 x 3 block on white, only the
                    // middle pixel is erased.
                    const bool edge = x == 0 || y == 0 || x == w - 1 || y == h - 1 || row[x - 1] || row[x + 1]
                        || solid.constScanLine(y - 1)[x] || solid.constScanLine(y + 1)[x];
                    o[x] = edge ? 0 : 255;
                }
            }
        }
        break;
    case PictureSettings::Gray: {
        // 50 is neutral for both settings: gain 1 and lift 0. At contrast 100 the gain is 2, so
        // grey 100 becomes (100 - 128) * 2 + 128 = 72.
        const double gain = s.contrast / 50.0;
        const double lift = (s.brightness - 50) * 2.55;
        for (int y = 0; y < h; ++y) {
            const uchar *in = grey.constScanLine(y);
            uchar *o = out.scanLine(y);
            for (int x = 0; x < w; ++x) {
                const double v = (in[x] - 128.0) * gain + 128.0 + lift;
                const int c = std::clamp(int(std::lround(v)), 0, 255);
                // Values from the white limit upwards become pure white, so light tones are left
                // as paper.
                o[x] = c >= s.white ? 255 : uchar(c);
            }
        }
        break;
    }
    case PictureSettings::Dither: {
        // Floyd-Steinberg dithering with two rows of carried error. Each row has a spare cell at
        // both ends, so x - 1 and x + 1 need no test at the edges; hence 2 * w + 4 cells.
        std::vector<float> err(size_t(w) * 2 + 4, 0.f);
        float *cur = err.data() + 1, *next = err.data() + w + 3;
        for (int y = 0; y < h; ++y) {
            const uchar *in = grey.constScanLine(y);
            uchar *o = out.scanLine(y);
            // After the swap below, next holds the errors of a row already finished; they must be
            // cleared before new ones are added.
            std::fill(next - 1, next + w + 1, 0.f);
            for (int x = 0; x < w; ++x) {
                const float v = in[x] + cur[x];
                const int q = v < s.threshold ? 0 : 255;
                o[x] = uchar(q);
                // The rounding error moves to pixels not yet visited, which keeps the average
                // tone. A value of 100 set to black passes on 43.75, 18.75, 31.25 and 6.25,
                // together 100.
                const float e = v - q;
                cur[x + 1] += e * 7 / 16;
                next[x - 1] += e * 3 / 16;
                next[x] += e * 5 / 16;
                next[x + 1] += e * 1 / 16;
            }
            std::swap(cur, next);
        }
        break;
    }
    }
    return out;
}

// --- the worker ---

class EngravingImageProvider : public QQuickImageProvider
{
public:
    // Shared ownership keeps the store alive for the provider even after the EngravingPictures
    // object is gone.
    explicit EngravingImageProvider(std::shared_ptr<EngravingPictures::Store> store)
        : QQuickImageProvider(QQuickImageProvider::Image), m_store(std::move(store))
    { }
    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override
    {
        QImage image;
        {
            // Only the cheap, implicitly shared copy is taken under the lock; scaling happens
            // after it is released. *size reports the stored size, not the scaled one.
            QMutexLocker lock(&m_store->mutex);
            image = m_store->pictures.value(id);
        }
        if (size)
            *size = image.size();
        if (!image.isNull() && requestedSize.isValid() && requestedSize != image.size())
            image = image.scaled(requestedSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        return image;
    }

private:
    std::shared_ptr<EngravingPictures::Store> m_store;
};

EngravingPictures::EngravingPictures(QObject *parent) : QObject(parent), m_store(std::make_shared<Store>())
{
    m_pool.setMaxThreadCount(2);
}

EngravingPictures::~EngravingPictures()
{
    // Tasks not yet started are dropped and running ones are waited for, so none outlives the
    // members. Results already queued for this object are discarded with it.
    m_pool.clear();
    m_pool.waitForDone();
}

void EngravingPictures::waitForDone()
{
    m_pool.waitForDone();
    // The tasks only queue their results, so events must run before the signals have gone out.
    // This must be called on the object's thread.
    QCoreApplication::processEvents();
}

int EngravingPictures::process(const QString &key, const QString &source, const QVariantMap &settings)
{
    // The newest serial per key decides which result counts; an older task still runs to its end,
    // but its outcome is ignored.
    const int serial = ++m_serial;
    m_latest[key] = serial;
    m_done[key] = false;
    const PictureSettings s = PictureSettings::fromMap(settings);
    // The counter covers superseded requests too, and the signal is sent only when it leaves 0 or
    // returns to it.
    if (m_running++ == 0)
        emit busyChanged();
    QPointer<EngravingPictures> self(this);
    m_pool.start([self, key, source, s, serial]() {
        QString error;
        const QImage picture = EngravingPicture::load(source, &error);
        const QImage result = picture.isNull() ? QImage() : EngravingPicture::process(picture, s);
        if (!self)
            return;
        // Hands the outcome over to the object's thread, so the maps and signals are used there
        // without a lock.
        QMetaObject::invokeMethod(
            self.data(),
            [self, key, serial, result, error]() {
                if (!self)
                    return;
                // Only the newest request reports a failure. It counts as done, and the last good
                // result of the key stays available. An outdated failure goes to deliver(), which
                // drops it by its serial.
                if (result.isNull() && self->m_latest.value(key) == serial) {
                    self->m_done[key] = true;
                    qWarning("engraving: picture of %s not processed: %s", qPrintable(key), qPrintable(error));
                    emit self->failed(key, error);
                } else {
                    self->deliver(key, serial, result);
                }
                if (--self->m_running == 0)
                    emit self->busyChanged();
            },
            Qt::QueuedConnection);
    });
    return serial;
}

void EngravingPictures::deliver(const QString &key, int serial, const QImage &image)
{
    if (m_latest.value(key) != serial)
        return; // a newer request of this object is on its way
    const QString id = QString::number(serial);
    {
        QMutexLocker lock(&m_store->mutex);
        m_store->pictures.remove(m_urlId.value(key));
        m_store->pictures.insert(id, image);
    }
    m_urlId[key] = id;
    m_results[key] = image;
    m_done[key] = true;
    emit processed(key, QStringLiteral("image://engraving/") + id, serial);
}

// Gives the last accepted picture, even while a newer request is running, or a null image if there
// is none.
QImage EngravingPictures::result(const QString &key) const
{
    return m_results.value(key);
}

QImage EngravingPictures::picture(const QString &id) const
{
    QMutexLocker lock(&m_store->mutex);
    return m_store->pictures.value(id);
}

namespace {
void setUpEngravingPictures(HostServices &services)
{
    auto *pictures = new EngravingPictures(&services);
    services.addContextObject(QStringLiteral("hostEngravingPictures"), pictures);
    // The factory captures the store, not the service object, so every provider it makes reads the
    // same pictures.
    std::shared_ptr<EngravingPictures::Store> store = pictures->store();
    services.addImageProvider(QStringLiteral("engraving"), [store]() { return new EngravingImageProvider(store); });
}
} // namespace

PLYVO_HOST_SERVICE(engravingPictures, setUpEngravingPictures);

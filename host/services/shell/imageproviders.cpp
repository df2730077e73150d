// SPDX-License-Identifier: MIT
#include "imageproviders.h"

#include "cloudservice.h"
#include "printerfleet.h"
#include "scenemodel.h"
#include "slicerservice.h"

#include <QPainter>

#include <qrencode.h>

#include <memory>

// Draws the two pictures that QML fetches through image providers. The sign-in picture takes its
// URL from the cloud service at each request and passes it to encode(), which turns it into a QR
// code. The resin picture passes the slicer to render(), which paints the sections of its current
// layer in white on black. Both hold their service through a QPointer, so a destroyed service
// reads as null and gives a blank picture.
QrCodeImageProvider::QrCodeImageProvider(CloudService *cloud)
    : QQuickImageProvider(QQuickImageProvider::Image), m_cloud(cloud)
{ }

QImage QrCodeImageProvider::encode(const QString &text, const QSize &requestedSize)
{
    const QByteArray utf8 = text.toUtf8();
    // Version 0 lets the library choose the smallest symbol that fits; the last argument keeps
    // upper and lower case apart. The deleter frees the code on each way out.
    std::unique_ptr<QRcode, void (*)(QRcode *)> code(
        QRcode_encodeString(utf8.constData(), 0, QR_ECLEVEL_M, QR_MODE_8, 1), QRcode_free);
    if (!code) {
        qWarning("QR code for %d bytes could not be made", int(utf8.size()));
        return QImage();
    }
    const int quiet = 4;
    const int modules = code->width + 2 * quiet;
    int scale = 8;
    // Whole division keeps modules equally large: 21 modules plus 8 of margin make 29, so a wanted
    // 200 gives scale 6 and a 174 pixel image. Below 29 the scale stays 1 and the image exceeds
    // the wanted size.
    if (requestedSize.isValid() && requestedSize.width() > 0)
        scale = qMax(
            1,
            qMin(requestedSize.width(), requestedSize.height() > 0 ? requestedSize.height() : requestedSize.width())
                / modules);
    QImage image(modules * scale, modules * scale, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    for (int y = 0; y < code->width; ++y) {
        for (int x = 0; x < code->width; ++x) {
            // The low bit of a module's byte is its colour, 1 for black; the other bits describe
            // its role in the symbol.
            if (code->data[y * code->width + x] & 1)
                p.drawRect((x + quiet) * scale, (y + quiet) * scale, scale, scale);
        }
    }
    return image;
}

QImage QrCodeImageProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    Q_UNUSED(id)
    const QString url = m_cloud ? m_cloud->qrLoginUrl() : QString();
    QImage image = url.isEmpty() ? QImage() : encode(url, requestedSize);
    if (image.isNull()) {
        image = QImage(200, 200, QImage::Format_RGB32);
        image.fill(Qt::white);
    }
    if (size)
        *size = image.size();
    return image;
}

LayerImageProvider::LayerImageProvider(SlicerService *slicer)
    : QQuickImageProvider(QQuickImageProvider::Image), m_slicer(slicer)
{ }

QImage LayerImageProvider::render(const SlicerService *slicer, const QSize &wanted)
{
    // The exposure mask of a 2560 x 1440 resin screen, drawn smaller.
    const QSize size = wanted.isValid() && wanted.width() > 0 ? wanted : QSize(512, 288);
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::black);
    if (!slicer || !slicer->hasResult())
        return image;
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // Build plate of 160 x 90 mm mapped onto the picture.
    const double sx = size.width() / 160.0;
    const double sy = size.height() / 90.0;
    // Each section is a centre and a radius in millimetres. At 512 x 288 both factors are 3.2, so
    // circles stay round.
    const auto sections = slicer->sectionAt(slicer->currentLayer());
    for (const auto &s : sections)
        p.drawEllipse(QPointF(s.first.x() * sx, s.first.y() * sy), s.second * sx, s.second * sy);
    return image;
}

QImage LayerImageProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    Q_UNUSED(id)
    QImage image = render(m_slicer, requestedSize);
    if (size)
        *size = image.size();
    return image;
}

// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QPointer>
#include <QQuickImageProvider>

class CloudService;
class SlicerService;

// "qrcodeImgProvider": the sign-in QR code of the simulated cloud.
class QrCodeImageProvider : public QQuickImageProvider
{
public:
    explicit QrCodeImageProvider(CloudService *cloud);
    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

    // A QR code of the text: one pixel per module with a four-module quiet
    // zone, scaled by a whole factor to fit the wanted size (when given).
    static QImage encode(const QString &text, const QSize &requestedSize = QSize());

private:
    QPointer<CloudService> m_cloud;
};

// "imgProvider": the resin layer picture of the slicer's current layer.
class LayerImageProvider : public QQuickImageProvider
{
public:
    explicit LayerImageProvider(SlicerService *slicer);
    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

    static QImage render(const SlicerService *slicer, const QSize &size);

private:
    QPointer<SlicerService> m_slicer;
};

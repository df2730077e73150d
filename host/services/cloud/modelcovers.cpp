// SPDX-License-Identifier: MIT
// Cover pictures of the simulated cloud's model groups
// ("image://modelcovers/<n>"): a drawn part on a tinted ground.
#include "hostservices.h"

#include <QPainter>
#include <QPainterPath>
#include <QQuickImageProvider>

namespace {
// Draws a cover from nothing but the number in the image id, so equal ids and sizes give equal
// pictures and no image files are needed. The number picks both hue and shape. Registration at the
// end hands over a factory that makes the provider under the name "modelcovers".
class ModelCoverProvider : public QQuickImageProvider
{
public:
    ModelCoverProvider() : QQuickImageProvider(QQuickImageProvider::Image) { }

    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override
    {
        bool ok = false;
        const int n = id.toInt(&ok);
        const QSize out = requestedSize.isValid() && !requestedSize.isEmpty() ? requestedSize : QSize(220, 180);
        if (size)
            *size = out;
        QImage image(out, QImage::Format_ARGB32_Premultiplied);
        // Steps of 47 degrees keep neighbouring numbers apart in colour: 1 gives 47, 2 gives 94, 8
        // gives 376 % 360 = 16. An id that is no number takes hue 0 and the rounded rectangle.
        const int hue = ok ? (n * 47) % 360 : 0;
        image.fill(QColor::fromHsv(hue, 60, 235));
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF area(out.width() * 0.25, out.height() * 0.2, out.width() * 0.5, out.height() * 0.6);
        p.setPen(QPen(QColor::fromHsv(hue, 200, 90), 3));
        p.setBrush(QColor::fromHsv(hue, 160, 200));
        switch (ok ? n % 4 : 0) {
        case 0:
            p.drawRoundedRect(area, 8, 8);
            break;
        case 1:
            p.drawEllipse(area);
            break;
        case 2: {
            QPainterPath path;
            path.moveTo(area.center().x(), area.top());
            path.lineTo(area.right(), area.bottom());
            path.lineTo(area.left(), area.bottom());
            path.closeSubpath();
            p.drawPath(path);
            break;
        }
        default:
            // Two overlapping bars form a cross: the upright one loses 20 % of the width on either
            // side, the level one 35 % of the height above and below.
            p.drawRect(area.adjusted(area.width() * 0.2, 0, -area.width() * 0.2, 0));
            p.drawRect(area.adjusted(0, area.height() * 0.35, 0, -area.height() * 0.35));
            break;
        }
        return image;
    }
};

void setUpModelCovers(HostServices &services)
{
    services.addImageProvider(QStringLiteral("modelcovers"), [] { return new ModelCoverProvider; });
}
} // namespace

PLYVO_HOST_SERVICE(modelCovers, setUpModelCovers);

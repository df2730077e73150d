// SPDX-License-Identifier: MIT
#include "camerastream.h"

#include <QTcpSocket>
#include <QtEndian>

#include <cstring>

namespace {
// Draws a colour bar picture once and then streams it with a dark band moving across it. The
// constructor prepares the picture and the timer, and open() starts both clock and timer once the
// port is bound. A client joins m_clients by sending an RTSP request; from then on each tick of
// sendFrame() moves the band, fills a header and writes both to the clients that keep up. The band
// width is shared by testFrame() and sendFrame(), and a picture must be at least this wide.
const int bandWidth = 48;

struct Yuv
{
    quint8 y, u, v;
};

// Full-range conversion with the chroma centred on 128: grey 235 gives (235, 128, 128), and the
// green bar (16, 235, 16) gives (145, 55, 36).
Yuv toYuv(int r, int g, int b)
{
    const double y = 0.299 * r + 0.587 * g + 0.114 * b;
    const double u = (b - y) / 1.772 + 128;
    const double v = (r - y) / 1.402 + 128;
    auto clamp = [](double x) { return quint8(qBound(0, qRound(x), 255)); };
    return {clamp(y), clamp(u), clamp(v)};
}
} // namespace

CameraStream::CameraStream(int pixFmt, QObject *parent, int width, int height, int fps)
    : QTcpServer(parent), m_pixFmt(pixFmt ? 1 : 0), m_width(width), m_height(height)
{
    // a child, so that the camera can move to a thread of its own
    m_timer.setParent(this);
    // A negative position draws no band. This clean picture is kept to restore what the band
    // covered in m_frame.
    m_base = testFrame(m_width, m_height, m_pixFmt, -1);
    m_frame = m_base;
    m_timer.setTimerType(Qt::PreciseTimer);
    // 30 frames a second give 33 ms. The inner limit avoids a division by zero, the outer one an
    // interval of 0 above 1000 frames.
    m_timer.setInterval(qMax(1, 1000 / qMax(1, fps)));
    connect(&m_timer, &QTimer::timeout, this, &CameraStream::sendFrame);
    connect(this, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *client = nextPendingConnection()) {
            connect(client, &QTcpSocket::disconnected, client, &QObject::deleteLater);
            connect(client, &QTcpSocket::readyRead, client, [this, client] {
                const QByteArray request = client->readAll();
                // A client that already receives frames gets no second reply, as its text would
                // land between the frames.
                if (m_clients.contains(client) || !request.contains("RTSP/1.0"))
                    return;
                const int at = request.indexOf("CSeq:");
                const QByteArray seq
                    = at >= 0 ? request.mid(at + 5, request.indexOf('\r', at) - at - 5).trimmed() : "1";
                client->write("RTSP/1.0 200 OK\r\nCSeq: " + seq + "\r\nContent-Type: video/x-plyvo-yuv\r\n\r\n");
                m_clients << client;
            });
        }
    });
}

bool CameraStream::open(quint16 port)
{
    if (!listen(QHostAddress::LocalHost, port)) {
        qWarning("simulated camera: port %d: %s", int(port), qPrintable(errorString()));
        return false;
    }
    m_clock.start();
    m_timer.start();
    return true;
}

int CameraStream::payloadSize(int width, int height, int pixFmt)
{
    const int luma = width * height;
    // At 1920 x 1080, 4:2:0 takes 2073600 + 2 * 518400 = 3110400 bytes and 4:4:4 takes 6220800.
    return pixFmt ? 3 * luma : luma + 2 * ((width / 2) * (height / 2));
}

QByteArray CameraStream::testFrame(int width, int height, int pixFmt, double t)
{
    static const int bars[][3] = {{235, 235, 235}, {235, 235, 16}, {16, 235, 235}, {16, 235, 16},
                                  {235, 16, 235},  {235, 16, 16},  {16, 16, 235}};
    const int n = int(sizeof(bars) / sizeof(bars[0]));
    QByteArray frame(payloadSize(width, height, pixFmt), Qt::Uninitialized);
    auto *y = reinterpret_cast<quint8 *>(frame.data());
    const int cw = pixFmt ? width : width / 2;
    const int ch = pixFmt ? height : height / 2;
    quint8 *u = y + width * height;
    quint8 *v = u + cw * ch;
    const int barRows = height * 3 / 4;
    for (int row = 0; row < height; ++row) {
        for (int col = 0; col < width; ++col) {
            const int *c = bars[qMin(n - 1, col * n / width)];
            const Yuv p = row < barRows ? toYuv(c[0], c[1], c[2]) : toYuv(24 + col * 200 / width, 24, 40);
            y[row * width + col] = p.y;
        }
    }
    for (int row = 0; row < ch; ++row) {
        for (int col = 0; col < cw; ++col) {
            // In 4:2:0 each chroma sample takes the colour of the upper left pixel of its 2 x 2
            // block.
            const int fullRow = pixFmt ? row : row * 2;
            const int fullCol = pixFmt ? col : col * 2;
            const int *c = bars[qMin(n - 1, fullCol * n / width)];
            const Yuv p = fullRow < barRows ? toYuv(c[0], c[1], c[2]) : toYuv(24 + fullCol * 200 / width, 24, 40);
            u[row * cw + col] = p.u;
            v[row * cw + col] = p.v;
        }
    }
    if (t >= 0) {
        const int x0 = qBound(0, int(t * (width - bandWidth)), width - bandWidth);
        for (int row = 0; row < barRows; ++row)
            std::memset(y + row * width + x0, 40, bandWidth);
    }
    return frame;
}

void CameraStream::sendFrame()
{
    // The band sweeps across the picture every four seconds.
    const double t = (m_clock.elapsed() % 4000) / 4000.0;
    const int x0 = qBound(0, int(t * (m_width - bandWidth)), m_width - bandWidth);
    // data() detaches m_frame from m_base, with which it shares its bytes at first, so the band is
    // not drawn into the base.
    auto *y = reinterpret_cast<quint8 *>(m_frame.data());
    const auto *base = reinterpret_cast<const quint8 *>(m_base.constData());
    const int barRows = m_height * 3 / 4;
    for (int row = 0; row < barRows; ++row) {
        // Only the strip under the previous band is copied back, which spares rebuilding the
        // picture for each frame. The chroma planes stay untouched, as the band changes brightness
        // alone. -1 means that no band was drawn yet.
        if (m_bandX >= 0)
            std::memcpy(y + row * m_width + m_bandX, base + row * m_width + m_bandX, bandWidth);
        std::memset(y + row * m_width + x0, 40, bandWidth);
    }
    m_bandX = x0;

    FrameHeader h;
    std::memcpy(h.magic, "PVYF", 4);
    h.width = qToLittleEndian(quint32(m_width));
    h.height = qToLittleEndian(quint32(m_height));
    h.pixFmt = qToLittleEndian(quint32(m_pixFmt));
    // The number rises with each tick, even when a client is skipped, so a client can tell a
    // missed frame by the gap.
    h.sequence = qToLittleEndian(++m_sequence);
    h.payload = qToLittleEndian(quint32(m_frame.size()));
    // Backwards, so that removing an entry does not shift those still to be visited.
    for (int i = m_clients.size() - 1; i >= 0; --i) {
        QTcpSocket *c = m_clients.at(i);
        if (!c || c->state() != QAbstractSocket::ConnectedState) {
            m_clients.removeAt(i);
            continue;
        }
        // A client still busy with the last frame misses this one.
        if (c->bytesToWrite() > m_frame.size()) {
            ++m_dropped;
            continue;
        }
        c->write(reinterpret_cast<const char *>(&h), headerSize);
        c->write(m_frame);
        ++m_sent;
    }
}

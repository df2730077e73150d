// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <QTimer>

class QTcpSocket;

// A printer's simulated camera: on the loopback address, answers a stream
// request (RTSP-like, "OPTIONS ... RTSP/1.0") with "200 OK" and then sends
// planar YUV frames of 1920 x 1080 at 30 frames a second, 4:2:0 or 4:4:4.
// A client that has not taken the previous frame yet misses the next one.
//
// Frame on the wire: the header below (little-endian), then the Y, U and V
// planes one after the other.
class CameraStream : public QTcpServer
{
    Q_OBJECT
public:
    struct FrameHeader
    {
        char magic[4]; // "PVYF"
        quint32 width;
        quint32 height;
        quint32 pixFmt; // 0 YUV 4:2:0, 1 YUV 4:4:4
        quint32 sequence;
        quint32 payload; // bytes of the three planes
    };
    static constexpr int headerSize = int(sizeof(FrameHeader));

    explicit CameraStream(int pixFmt = 0, QObject *parent = nullptr, int width = 1920, int height = 1080, int fps = 30);

    bool open(quint16 port);
    int pixFmt() const { return m_pixFmt; }
    quint64 framesSent() const { return m_sent; }
    quint64 framesDropped() const { return m_dropped; }

    // A test picture: colour bars with a band at position t (0..1).
    static QByteArray testFrame(int width, int height, int pixFmt, double t);
    // The size of the three planes of a frame.
    static int payloadSize(int width, int height, int pixFmt);

private:
    void sendFrame();

    int m_pixFmt;
    int m_width;
    int m_height;
    QTimer m_timer;
    QElapsedTimer m_clock;
    QByteArray m_base;
    QByteArray m_frame;
    int m_bandX = -1;
    quint32 m_sequence = 0;
    quint64 m_sent = 0;
    quint64 m_dropped = 0;
    QList<QPointer<QTcpSocket>> m_clients;
};

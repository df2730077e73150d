// SPDX-License-Identifier: MIT
#include "cameraserver.h"

#include <QTcpSocket>

// Accepts stream connections on the loopback address and answers whatever a client sends with a
// fixed "200 OK" that repeats the request's CSeq, or 1 without one. open() must succeed before
// clients can connect, and each socket deletes itself on disconnecting.
CameraServer::CameraServer(QObject *parent) : QTcpServer(parent)
{
    connect(this, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *client = nextPendingConnection()) {
            connect(client, &QTcpSocket::disconnected, client, &QObject::deleteLater);
            connect(client, &QTcpSocket::readyRead, client, [client] {
                const QByteArray request = client->readAll();
                const int at = request.indexOf("CSeq:");
                const QByteArray seq
                    = at >= 0 ? request.mid(at + 5, request.indexOf('\r', at) - at - 5).trimmed() : "1";
                client->write("RTSP/1.0 200 OK\r\nCSeq: " + seq + "\r\nPublic: OPTIONS, DESCRIBE, PLAY\r\n\r\n");
            });
        }
    });
}

quint16 CameraServer::open(quint16 firstPort, int attempts)
{
    // With the defaults this tries 30001 to 30020 and stops at the first port that can be bound.
    for (int i = 0; i < attempts; ++i) {
        if (listen(QHostAddress::LocalHost, quint16(firstPort + i))) {
            qInfo("simulated camera on rtsp://127.0.0.1:%d/ch0_0", int(serverPort()));
            return serverPort();
        }
    }
    qWarning("simulated camera: no free port from %d: %s", int(firstPort), qPrintable(errorString()));
    return 0;
}

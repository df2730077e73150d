// SPDX-License-Identifier: MIT
#pragma once

#include <QTcpServer>

// The simulated printers' camera: accepts stream connections on the loopback
// address (ports from 30001) and answers RTSP requests with "200 OK".
class CameraServer : public QTcpServer
{
    Q_OBJECT
public:
    explicit CameraServer(QObject *parent = nullptr);
    // Listens on the first free port from firstPort on; returns the port or 0.
    quint16 open(quint16 firstPort = 30001, int attempts = 20);
};

// SPDX-License-Identifier: MIT
#include "qmlplayer.h"

#include <QDateTime>
#include <QPainter>

#include <cmath>

QmlPlayer::QmlPlayer(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    m_frameTimer.setInterval(40);
    connect(&m_frameTimer, &QTimer::timeout, this, [this] { update(); });
    connect(&m_socket, &QTcpSocket::connected, this, [this] {
        m_status.clear();
        qInfo("QMLPlayer: connected to %s", qPrintable(m_url.toString()));
        // An RTSP greeting; the simulated camera answers or stays silent.
        m_socket.write(QStringLiteral("OPTIONS %1 RTSP/1.0\r\nCSeq: 1\r\n\r\n").arg(m_url.toString()).toUtf8());
        setLinked(true);
        m_clock.start();
        m_frameTimer.start();
    });
    connect(&m_socket, &QTcpSocket::readyRead, this, [this] { m_socket.readAll(); });
    connect(&m_socket, &QTcpSocket::disconnected, this, [this] {
        m_status = tr("Stream ended");
        setLinked(false);
    });
    connect(&m_socket, &QAbstractSocket::errorOccurred, this, [this](QAbstractSocket::SocketError) {
        qInfo("QMLPlayer: %s: %s", qPrintable(m_url.toString()), qPrintable(m_socket.errorString()));
        m_status = tr("No signal");
        setLinked(false);
    });
}

QmlPlayer::~QmlPlayer()
{
    m_socket.disconnect(this);
    m_socket.abort();
}

void QmlPlayer::setLinked(bool linked)
{
    if (!linked)
        m_frameTimer.stop();
    if (linked != m_linked) {
        m_linked = linked;
        emit linkStateChanged();
    }
    update();
}

void QmlPlayer::start(const QString &url)
{
    stop();
    m_url = QUrl(url);
    emit urlChanged();
    if (!m_url.isValid() || m_url.host().isEmpty()) {
        qWarning("QMLPlayer: not a stream address: %s", qPrintable(url));
        m_status = tr("No signal");
        update();
        return;
    }
    m_status = tr("Connecting ...");
    m_socket.connectToHost(m_url.host(), quint16(m_url.port(554)));
    update();
}

void QmlPlayer::stop()
{
    m_socket.abort();
    m_status.clear();
    setLinked(false);
}

void QmlPlayer::paint(QPainter *painter)
{
    const QRectF area(0, 0, width(), height());
    if (!m_linked) {
        painter->fillRect(area, QColor(QStringLiteral("#1b1b1b")));
        if (!m_status.isEmpty()) {
            painter->setPen(QColor(QStringLiteral("#b0b0b0")));
            painter->drawText(area, Qt::AlignCenter, m_status);
        }
        return;
    }
    // Colour bars with a bar sweeping across them and the stream's clock.
    static const QColor bars[] = {Qt::white, Qt::yellow, Qt::cyan, Qt::green, Qt::magenta, Qt::red, Qt::blue};
    const int n = int(sizeof(bars) / sizeof(bars[0]));
    const qreal w = area.width() / n;
    for (int i = 0; i < n; ++i)
        painter->fillRect(QRectF(i * w, 0, w + 1, area.height() * 0.75), bars[i]);
    painter->fillRect(QRectF(0, area.height() * 0.75, area.width(), area.height() * 0.25), Qt::black);
    const qint64 ms = m_clock.elapsed();
    const qreal x = std::fmod(ms / 10.0, area.width() + 40) - 40;
    painter->fillRect(QRectF(x, 0, 40, area.height() * 0.75), QColor(0, 0, 0, 140));
    painter->setPen(Qt::white);
    painter->drawText(QRectF(0, area.height() * 0.75, area.width(), area.height() * 0.25), Qt::AlignCenter,
                      QStringLiteral("%1  %2").arg(
                          m_url.host(), QDateTime::currentDateTime().toString(QStringLiteral("HH:mm:ss.zzz"))));
}

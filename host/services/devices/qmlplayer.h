// SPDX-License-Identifier: MIT
#pragma once

#include <QElapsedTimer>
#include <QQuickPaintedItem>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

// "QMLPlayer" of the host module com.ovlk.SceneEditor3D: plays a printer's
// camera stream. The simulated camera sends no video; the player connects to
// the stream's address and, while that connection stands, draws a moving test
// picture. An address it cannot reach leaves the link down.
class QmlPlayer : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(bool linked READ getLinkState NOTIFY linkStateChanged)
    Q_PROPERTY(QString url READ url NOTIFY urlChanged)
public:
    explicit QmlPlayer(QQuickItem *parent = nullptr);
    ~QmlPlayer() override;

    Q_INVOKABLE void start(const QString &url);
    Q_INVOKABLE void stop();
    Q_INVOKABLE bool getLinkState() const { return m_linked; }
    QString url() const { return m_url.toString(); }

    void paint(QPainter *painter) override;

signals:
    void linkStateChanged();
    void urlChanged();

private:
    void setLinked(bool linked);

    QTcpSocket m_socket;
    QTimer m_frameTimer;
    QElapsedTimer m_clock;
    QUrl m_url;
    bool m_linked = false;
    QString m_status;
};

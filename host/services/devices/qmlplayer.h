// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QQuickItem>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

// "QMLPlayer" of the host module com.ovlk.SceneEditor3D: plays a printer's
// camera stream. It connects to the stream's address, asks for the stream
// and draws the planar YUV frames that follow through the bundle's YUV
// shader pair, as a scene-graph material (one single-channel texture per
// plane, no intermediate framebuffer). The link stands while
// the connection does and, once frames came, while they keep coming. Hidden,
// it reads nothing and uploads nothing: the camera then drops frames.
class QmlPlayer : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(bool linked READ getLinkState NOTIFY linkStateChanged)
    Q_PROPERTY(QString url READ url NOTIFY urlChanged)
public:
    struct Frame
    {
        QByteArray planes;
        int width = 0;
        int height = 0;
        int pixFmt = 0;
    };
    struct Stats
    {
        quint64 received = 0; // complete frames read
        quint64 uploaded = 0; // frames drawn
        quint64 skipped = 0; // read but replaced by a newer one before drawing
    };

    explicit QmlPlayer(QQuickItem *parent = nullptr);
    ~QmlPlayer() override;

    Q_INVOKABLE void start(const QString &url);
    Q_INVOKABLE void stop();
    Q_INVOKABLE bool getLinkState() const { return m_linked; }
    QString url() const { return m_url.toString(); }

    // Shows a frame as if it came from the stream (tests, benchmarks).
    void presentFrame(const QByteArray &planes, int width, int height, int pixFmt);
    Stats stats() const { return m_stats; }

    // The scene graph takes the newest frame; false when there is none.
    bool takeFrame(Frame *frame);
    void countUpload() { ++m_stats.uploaded; }

signals:
    void linkStateChanged();
    void urlChanged();
    void frameArrived();

protected:
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    QSGNode *updatePaintNode(QSGNode *node, UpdatePaintNodeData *) override;

private:
    void setLinked(bool linked);
    void readStream();

    QTcpSocket m_socket;
    QTimer m_stallTimer;
    QUrl m_url;
    bool m_linked = false;
    bool m_answered = false;
    QByteArray m_in;
    Frame m_pending;
    bool m_hasPending = false;
    Stats m_stats;
};

// SPDX-License-Identifier: MIT
#include "qmlplayer.h"

#include "camerastream.h"

#include <QFile>
#include <QMatrix4x4>
#include <QOpenGLBuffer>
#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>
#include <QOpenGLFramebufferObject>
#include <QOpenGLShaderProgram>
#include <QOpenGLVertexArrayObject>
#include <QQuickWindow>
#include <QtEndian>

#include <cstring>

#ifndef GL_R8
#define GL_R8 0x8229
#endif
#ifndef GL_RED
#define GL_RED 0x1903
#endif

namespace {
// Frames larger than this are not believed (8K 4:4:4).
const quint32 maxPayload = 7680u * 4320u * 3u;

QByteArray readResource(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class YuvRenderer : public QQuickFramebufferObject::Renderer, protected QOpenGLExtraFunctions
{
public:
    ~YuvRenderer() override
    {
        if (m_textures[0])
            glDeleteTextures(3, m_textures);
    }

    void synchronize(QQuickFramebufferObject *item) override
    {
        auto *player = static_cast<QmlPlayer *>(item);
        QmlPlayer::Frame f;
        if (player->takeFrame(&f)) {
            m_frame = f;
            m_fresh = true;
            player->countUpload();
        }
        m_size = QSizeF(item->width(), item->height());
    }

    QOpenGLFramebufferObject *createFramebufferObject(const QSize &size) override
    {
        return new QOpenGLFramebufferObject(size);
    }

    void render() override
    {
        if (!m_initialised)
            initialise();
        glClearColor(0.106f, 0.106f, 0.106f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        if (m_failed || m_frame.width <= 0)
            return;
        if (m_fresh)
            upload();
        m_program.bind();
        // Fit the picture into the item, aspect kept.
        QMatrix4x4 model;
        const qreal itemAspect = m_size.height() > 0 ? m_size.width() / m_size.height() : 1;
        const qreal frameAspect = qreal(m_frame.width) / m_frame.height;
        if (frameAspect > itemAspect)
            model.scale(1, float(itemAspect / frameAspect));
        else
            model.scale(float(frameAspect / itemAspect), 1);
        m_program.setUniformValue("u_modelMatrix", model);
        m_program.setUniformValue("u_viewMatrix", QMatrix4x4());
        m_program.setUniformValue("u_projectMatrix", QMatrix4x4());
        m_program.setUniformValue("pixFmt", m_frame.pixFmt);
        for (int i = 0; i < 3; ++i) {
            glActiveTexture(GL_TEXTURE0 + i);
            glBindTexture(GL_TEXTURE_2D, m_textures[i]);
        }
        m_program.setUniformValue("tex_y", 0);
        m_program.setUniformValue("tex_u", 1);
        m_program.setUniformValue("tex_v", 2);
        QOpenGLVertexArrayObject::Binder vao(&m_vao);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        glActiveTexture(GL_TEXTURE0);
        m_program.release();
    }

private:
    void initialise()
    {
        m_initialised = true;
        initializeOpenGLFunctions();
        const bool ok = m_program.addShaderFromSourceCode(
                            QOpenGLShader::Vertex, readResource(QStringLiteral(":/UI/shaders/ffmpeg/vertex.vsh")))
            && m_program.addShaderFromSourceCode(QOpenGLShader::Fragment,
                                                 readResource(QStringLiteral(":/UI/shaders/ffmpeg/fragment.fsh")));
        m_program.bindAttributeLocation("qt_Vertex", 0);
        m_program.bindAttributeLocation("texCoord", 1);
        if (!ok || !m_program.link()) {
            qWarning("QMLPlayer: the YUV shader pair does not build: %s", qPrintable(m_program.log()));
            m_failed = true;
            return;
        }
        // x, y, z, s, t. The item shows the framebuffer's first row at its
        // top, so the picture's first row goes to y = -1.
        static const GLfloat quad[] = {-1, -1, 0, 0, 0, 1, -1, 0, 1, 0, -1, 1, 0, 0, 1, 1, 1, 0, 1, 1};
        m_vao.create();
        QOpenGLVertexArrayObject::Binder vao(&m_vao);
        m_vbo.create();
        m_vbo.bind();
        m_vbo.allocate(quad, sizeof(quad));
        glEnableVertexAttribArray(0);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 5 * sizeof(GLfloat), nullptr);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 5 * sizeof(GLfloat),
                              reinterpret_cast<const void *>(3 * sizeof(GLfloat)));
        m_vbo.release();
        glGenTextures(3, m_textures);
        for (GLuint t : m_textures) {
            glBindTexture(GL_TEXTURE_2D, t);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        }
        glBindTexture(GL_TEXTURE_2D, 0);
    }

    void upload()
    {
        m_fresh = false;
        const int w = m_frame.width, h = m_frame.height;
        const int cw = m_frame.pixFmt ? w : w / 2;
        const int ch = m_frame.pixFmt ? h : h / 2;
        const int sizes[3][2] = {{w, h}, {cw, ch}, {cw, ch}};
        const char *data = m_frame.planes.constData();
        // Rows of single bytes: no padding between them.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        const bool resized = m_uploaded[0] != w || m_uploaded[1] != h || m_uploaded[2] != m_frame.pixFmt;
        for (int i = 0; i < 3; ++i) {
            glBindTexture(GL_TEXTURE_2D, m_textures[i]);
            if (resized)
                glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, sizes[i][0], sizes[i][1], 0, GL_RED, GL_UNSIGNED_BYTE, data);
            else
                glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, sizes[i][0], sizes[i][1], GL_RED, GL_UNSIGNED_BYTE, data);
            data += sizes[i][0] * sizes[i][1];
        }
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        glBindTexture(GL_TEXTURE_2D, 0);
        m_uploaded[0] = w;
        m_uploaded[1] = h;
        m_uploaded[2] = m_frame.pixFmt;
    }

    QOpenGLShaderProgram m_program;
    QOpenGLVertexArrayObject m_vao;
    QOpenGLBuffer m_vbo {QOpenGLBuffer::VertexBuffer};
    GLuint m_textures[3] = {0, 0, 0};
    int m_uploaded[3] = {0, 0, -1};
    QmlPlayer::Frame m_frame;
    QSizeF m_size;
    bool m_fresh = false;
    bool m_initialised = false;
    bool m_failed = false;
};
} // namespace

QmlPlayer::QmlPlayer(QQuickItem *parent) : QQuickFramebufferObject(parent)
{
    // Two frames of 4:4:4 at most wait in the socket while hidden.
    m_socket.setReadBufferSize(2 * (CameraStream::headerSize + 1920 * 1080 * 3));
    m_stallTimer.setInterval(2000);
    m_stallTimer.setSingleShot(true);
    connect(&m_stallTimer, &QTimer::timeout, this, [this] {
        if (isVisible())
            setLinked(false);
    });
    connect(&m_socket, &QTcpSocket::connected, this, [this] {
        qInfo("QMLPlayer: connected to %s", qPrintable(m_url.toString()));
        m_socket.write(QStringLiteral("OPTIONS %1 RTSP/1.0\r\nCSeq: 1\r\n\r\n").arg(m_url.toString()).toUtf8());
        setLinked(true);
    });
    connect(&m_socket, &QTcpSocket::readyRead, this, &QmlPlayer::readStream);
    connect(&m_socket, &QTcpSocket::disconnected, this, [this] { setLinked(false); });
    connect(&m_socket, &QAbstractSocket::errorOccurred, this, [this](QAbstractSocket::SocketError) {
        qInfo("QMLPlayer: %s: %s", qPrintable(m_url.toString()), qPrintable(m_socket.errorString()));
        setLinked(false);
    });
}

QmlPlayer::~QmlPlayer()
{
    m_socket.disconnect(this);
    m_socket.abort();
}

QQuickFramebufferObject::Renderer *QmlPlayer::createRenderer() const
{
    return new YuvRenderer;
}

void QmlPlayer::setLinked(bool linked)
{
    if (linked != m_linked) {
        m_linked = linked;
        emit linkStateChanged();
    }
}

void QmlPlayer::start(const QString &url)
{
    stop();
    m_url = QUrl(url);
    emit urlChanged();
    if (!m_url.isValid() || m_url.host().isEmpty()) {
        qWarning("QMLPlayer: not a stream address: %s", qPrintable(url));
        return;
    }
    m_socket.connectToHost(m_url.host(), quint16(m_url.port(554)));
}

void QmlPlayer::stop()
{
    m_socket.abort();
    m_stallTimer.stop();
    m_in.clear();
    m_answered = false;
    setLinked(false);
}

void QmlPlayer::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickFramebufferObject::itemChange(change, value);
    if (change == ItemVisibleHasChanged && value.boolValue)
        readStream();
}

void QmlPlayer::readStream()
{
    // Hidden: the data waits in the socket (up to its buffer size) and the
    // camera drops what does not fit.
    if (!isVisible() || !m_socket.isOpen())
        return;
    m_in += m_socket.readAll();
    if (!m_answered) {
        const int end = m_in.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        m_answered = true;
        m_in.remove(0, end + 4);
    }
    bool fresh = false;
    while (m_in.size() >= CameraStream::headerSize) {
        CameraStream::FrameHeader h;
        std::memcpy(&h, m_in.constData(), CameraStream::headerSize);
        const quint32 w = qFromLittleEndian(h.width), hh = qFromLittleEndian(h.height);
        const quint32 fmt = qFromLittleEndian(h.pixFmt), payload = qFromLittleEndian(h.payload);
        if (std::memcmp(h.magic, "PVYF", 4) != 0 || w == 0 || hh == 0 || w % 2 || hh % 2 || fmt > 1
            || payload > maxPayload || int(payload) != CameraStream::payloadSize(int(w), int(hh), int(fmt))) {
            qWarning("QMLPlayer: %s: not a frame stream; the link is closed", qPrintable(m_url.toString()));
            m_socket.abort();
            m_in.clear();
            setLinked(false);
            return;
        }
        if (m_in.size() < CameraStream::headerSize + int(payload))
            break;
        if (m_hasPending)
            ++m_stats.skipped;
        m_pending.planes = m_in.mid(CameraStream::headerSize, int(payload));
        m_pending.width = int(w);
        m_pending.height = int(hh);
        m_pending.pixFmt = int(fmt);
        m_hasPending = true;
        ++m_stats.received;
        m_in.remove(0, CameraStream::headerSize + int(payload));
        fresh = true;
    }
    if (fresh) {
        setLinked(true);
        m_stallTimer.start();
        emit frameArrived();
        update();
    }
}

void QmlPlayer::presentFrame(const QByteArray &planes, int width, int height, int pixFmt)
{
    if (planes.size() != CameraStream::payloadSize(width, height, pixFmt)) {
        qWarning("QMLPlayer: a frame of %d bytes is not %dx%d", int(planes.size()), width, height);
        return;
    }
    if (m_hasPending)
        ++m_stats.skipped;
    m_pending = {planes, width, height, pixFmt};
    m_hasPending = true;
    ++m_stats.received;
    update();
}

bool QmlPlayer::takeFrame(Frame *frame)
{
    if (!m_hasPending)
        return false;
    *frame = std::move(m_pending);
    m_pending = Frame();
    m_hasPending = false;
    return true;
}

// SPDX-License-Identifier: MIT
#include "qmlplayer.h"

#include "camerastream.h"

#include <QFile>
#include <QMatrix4x4>
#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>
#include <QOpenGLShaderProgram>
#include <QQuickWindow>
#include <QSGGeometryNode>
#include <QSGMaterial>
#include <QSGSimpleRectNode>
#include <QtEndian>

#include <cstring>

#ifndef GL_R8
// Some OpenGL ES 2 headers lack this name and GL_RED; upload() needs both for its
// one-byte-per-texel planes.
#define GL_R8 0x8229
#endif
#ifndef GL_RED
#define GL_RED 0x1903
#endif

namespace {
// Frames larger than this are not believed (8K 4:4:4).
const quint32 maxPayload = 7680u * 4320u * 3u;

// A resource that cannot be opened gives an empty array, the same as an empty file.
QByteArray readResource(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The picture's three planes as single-channel textures, drawn by the
// bundle's YUV shader pair. Uploads happen on the render thread, in
// updateState(), where the context is current.
class YuvMaterial : public QSGMaterial
{
public:
    // The picture is opaque, so blending is off. The full matrix is requested because the vertices
    // stay in item coordinates and the shader applies the whole transform itself.
    YuvMaterial()
    {
        setFlag(Blending, false);
        setFlag(RequiresFullMatrix, true);
    }
    ~YuvMaterial() override;
    // The address of the static object identifies the material type, which lets the scene graph
    // share one YuvShader between players.
    QSGMaterialType *type() const override
    {
        static QSGMaterialType t;
        return &t;
    }
    QSGMaterialShader *createShader() const override;
    // Each material has its own textures, so two of them must not compare equal, or the renderer
    // could draw one player's picture with the other's planes. Comparing addresses also gives a
    // consistent order.
    int compare(const QSGMaterial *other) const override { return this == other ? 0 : (this < other ? -1 : 1); }

    // Set by updatePaintNode() and consumed by upload(), which drops only the planes:
    // updateState() still reads pixFmt on later draws.
    QmlPlayer::Frame frame;
    bool fresh = false;
    GLuint textures[3] = {0, 0, 0};
    // Width, height and pixFmt of the texture storage. The -1 matches no valid format, so the
    // first upload allocates.
    int uploaded[3] = {0, 0, -1};
};

class YuvShader : public QSGMaterialShader
{
public:
    // The sources are kept in members because vertexShader() and fragmentShader() hand out
    // pointers into them.
    YuvShader()
    {
        m_vertex = readResource(QStringLiteral(":/UI/shaders/ffmpeg/vertex.vsh"));
        m_fragment = readResource(QStringLiteral(":/UI/shaders/ffmpeg/fragment.fsh"));
    }
    const char *vertexShader() const override { return m_vertex.constData(); }
    const char *fragmentShader() const override { return m_fragment.constData(); }
    // The position in this list is the attribute's location, so the order must match
    // yuvAttributes(): position 0, texture coordinate 1. The null pointer ends the list.
    char const *const *attributeNames() const override
    {
        static const char *const names[] = {"qt_Vertex", "texCoord", nullptr};
        return names;
    }
    void initialize() override
    {
        QOpenGLShaderProgram *p = program();
        m_project = p->uniformLocation("u_projectMatrix");
        m_view = p->uniformLocation("u_viewMatrix");
        m_model = p->uniformLocation("u_modelMatrix");
        m_pixFmt = p->uniformLocation("pixFmt");
        // Sampler numbers are texture units; updateState() binds plane i to unit i.
        p->setUniformValue("tex_y", 0);
        p->setUniformValue("tex_u", 1);
        p->setUniformValue("tex_v", 2);
        // The combined matrix already holds the whole transform and goes into u_projectMatrix, so
        // view and model stay identity.
        p->setUniformValue(m_view, QMatrix4x4());
        p->setUniformValue(m_model, QMatrix4x4());
    }
    void updateState(const RenderState &state, QSGMaterial *newMaterial, QSGMaterial *) override
    {
        auto *m = static_cast<YuvMaterial *>(newMaterial);
        QOpenGLExtraFunctions *f = QOpenGLContext::currentContext()->extraFunctions();
        if (state.isMatrixDirty())
            program()->setUniformValue(m_project, state.combinedMatrix());
        // Created on the first draw, since texture names need a current context, which the
        // material's constructor cannot count on.
        if (!m->textures[0]) {
            f->glGenTextures(3, m->textures);
            for (GLuint t : m->textures) {
                f->glBindTexture(GL_TEXTURE_2D, t);
                f->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
                f->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
                f->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
                f->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
            }
        }
        // Must come before the binding loop below: upload() binds all three textures to whichever
        // unit is active and would otherwise disturb that unit's binding.
        if (m->fresh)
            upload(f, m);
        program()->setUniformValue(m_pixFmt, m->frame.pixFmt);
        // Counts down so that unit 0 is the active one afterwards, as other scene graph materials
        // expect.
        for (int i = 2; i >= 0; --i) {
            f->glActiveTexture(GL_TEXTURE0 + i);
            f->glBindTexture(GL_TEXTURE_2D, m->textures[i]);
        }
    }
    void deactivate() override
    {
        QOpenGLExtraFunctions *f = QOpenGLContext::currentContext()->extraFunctions();
        for (int i = 2; i >= 0; --i) {
            f->glActiveTexture(GL_TEXTURE0 + i);
            f->glBindTexture(GL_TEXTURE_2D, 0);
        }
    }

private:
    static void upload(QOpenGLExtraFunctions *f, YuvMaterial *m)
    {
        m->fresh = false;
        const int w = m->frame.width, h = m->frame.height;
        // Format 0 halves the chroma planes in both directions, format 1 keeps them at full size.
        // For 640x480 in format 0 they are 320x240, so the planes start at bytes 0, 307200 and
        // 384000 of a 460800-byte frame.
        const int cw = m->frame.pixFmt ? w : w / 2;
        const int ch = m->frame.pixFmt ? h : h / 2;
        const int sizes[3][2] = {{w, h}, {cw, ch}, {cw, ch}};
        const char *data = m->frame.planes.constData();
        // Rows of single bytes: no padding between them.
        f->glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        // Storage is allocated anew only when size or format changes; otherwise the texels are
        // overwritten in place, which is cheaper for a steady stream.
        const bool resized = m->uploaded[0] != w || m->uploaded[1] != h || m->uploaded[2] != m->frame.pixFmt;
        for (int i = 0; i < 3; ++i) {
            f->glBindTexture(GL_TEXTURE_2D, m->textures[i]);
            if (resized)
                f->glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, sizes[i][0], sizes[i][1], 0, GL_RED, GL_UNSIGNED_BYTE, data);
            else
                f->glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, sizes[i][0], sizes[i][1], GL_RED, GL_UNSIGNED_BYTE, data);
            data += sizes[i][0] * sizes[i][1];
        }
        // Back to OpenGL's default, which other texture uploads in this shared context may rely
        // on.
        f->glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        m->uploaded[0] = w;
        m->uploaded[1] = h;
        m->uploaded[2] = m->frame.pixFmt;
        // the planes live on in the textures
        m->frame.planes = QByteArray();
    }

    QByteArray m_vertex;
    QByteArray m_fragment;
    int m_project = -1, m_view = -1, m_model = -1, m_pixFmt = -1;
};

// A material that was never drawn has no textures. The delete call needs a current context, so it
// is skipped when there is none.
YuvMaterial::~YuvMaterial()
{
    if (textures[0]) {
        if (QOpenGLContext *c = QOpenGLContext::currentContext())
            c->functions()->glDeleteTextures(3, textures);
    }
}

QSGMaterialShader *YuvMaterial::createShader() const
{
    return new YuvShader;
}

// x, y, z, s, t of the picture's rectangle.
const QSGGeometry::AttributeSet &yuvAttributes()
{
    // Static because QSGGeometry keeps a reference to the attribute set. Each vertex is five
    // floats, 20 bytes, and place() must write the same layout.
    static const QSGGeometry::Attribute attributes[] = {
        QSGGeometry::Attribute::createWithAttributeType(0, 3, QSGGeometry::FloatType, QSGGeometry::PositionAttribute),
        QSGGeometry::Attribute::createWithAttributeType(1, 2, QSGGeometry::FloatType, QSGGeometry::TexCoordAttribute)};
    static const QSGGeometry::AttributeSet set = {2, 5 * sizeof(float), attributes};
    return set;
}

// The picture: a background that fills the item and the frame fitted into
// it, aspect kept.
class YuvNode : public QSGNode
{
public:
    // The picture is built here but not attached; updatePaintNode() attaches it once there is
    // something to show. Its geometry and material are deleted along with it through the two
    // ownership flags.
    YuvNode()
    {
        background = new QSGSimpleRectNode;
        background->setColor(QColor(27, 27, 27));
        appendChildNode(background);
        picture = new QSGGeometryNode;
        geometry = new QSGGeometry(yuvAttributes(), 4);
        geometry->setDrawingMode(QSGGeometry::DrawTriangleStrip);
        picture->setGeometry(geometry);
        picture->setFlag(QSGNode::OwnsGeometry);
        material = new YuvMaterial;
        picture->setMaterial(material);
        picture->setFlag(QSGNode::OwnsMaterial);
    }
    // The base class deletes attached children, so the picture is deleted here only while it is
    // detached. This depends on shown matching the real attachment.
    ~YuvNode() override
    {
        if (!shown)
            delete picture;
    }
    void place(const QRectF &r)
    {
        auto *v = static_cast<float *>(geometry->vertexData());
        const float x0 = float(r.left()), x1 = float(r.right()), y0 = float(r.top()), y1 = float(r.bottom());
        // Corners in strip order: top left, top right, bottom left, bottom right. Texture row 0 is
        // the first row uploaded, so t is 0 at the top.
        const float data[] = {x0, y0, 0, 0, 0, x1, y0, 0, 1, 0, x0, y1, 0, 0, 1, x1, y1, 0, 1, 1};
        std::memcpy(v, data, sizeof(data));
        picture->markDirty(QSGNode::DirtyGeometry);
    }

    QSGSimpleRectNode *background;
    QSGGeometryNode *picture;
    QSGGeometry *geometry;
    YuvMaterial *material;
    bool shown = false;
};
} // namespace

QmlPlayer::QmlPlayer(QQuickItem *parent) : QQuickItem(parent)
{
    // Without this flag the scene graph would not call updatePaintNode().
    setFlag(ItemHasContents, true);
    // Two frames of 4:4:4 at most wait in the socket while hidden.
    m_socket.setReadBufferSize(2 * (CameraStream::headerSize + 1920 * 1080 * 3));
    // readStream() restarts this after each batch with a complete frame, so two seconds without
    // one mark the link as down. A hidden player does not read, so its silence is not counted; the
    // socket itself stays open.
    m_stallTimer.setInterval(2000);
    m_stallTimer.setSingleShot(true);
    connect(&m_stallTimer, &QTimer::timeout, this, [this] {
        if (isVisible())
            setLinked(false);
    });
    // The request makes the other side answer first; readStream() skips that answer before it
    // looks for frames.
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

// The connections go first, because abort() can emit disconnected() and the handlers would then
// run on an object being destroyed.
QmlPlayer::~QmlPlayer()
{
    m_socket.disconnect(this);
    m_socket.abort();
}

// Runs on the render thread while the GUI thread is blocked, which is why the pending frame can be
// taken without a lock.
QSGNode *QmlPlayer::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    auto *node = static_cast<YuvNode *>(old);
    if (!node)
        node = new YuvNode;
    const QRectF area(0, 0, width(), height());
    node->background->setRect(area);
    Frame f;
    if (takeFrame(&f)) {
        node->material->frame = std::move(f);
        node->material->fresh = true;
        node->picture->markDirty(QSGNode::DirtyMaterial);
        countUpload();
    }
    // A fresh frame is not in the textures yet, so its own size counts; after the upload the size
    // of the stored textures does. The picture can therefore be laid out again on a resize without
    // a new frame.
    const YuvMaterial *m = node->material;
    const int w = m->fresh ? m->frame.width : m->uploaded[0];
    const int h = m->fresh ? m->frame.height : m->uploaded[1];
    const bool show = w > 0 && h > 0 && !area.isEmpty();
    if (show) {
        // The largest rectangle of the same aspect, centred: 640x480 in an 800x450 item becomes
        // 600x450 with 100 free on the left and right.
        QSizeF fitted = QSizeF(w, h).scaled(area.size(), Qt::KeepAspectRatio);
        node->place(
            QRectF(QPointF((area.width() - fitted.width()) / 2, (area.height() - fitted.height()) / 2), fitted));
    }
    // Attach or detach only on a change, so that the picture is never added twice and shown stays
    // true to the tree.
    if (show != node->shown) {
        node->shown = show;
        if (show)
            node->appendChildNode(node->picture);
        else
            node->removeChildNode(node->picture);
    }
    return node;
}

void QmlPlayer::setLinked(bool linked)
{
    if (linked != m_linked) {
        m_linked = linked;
        emit linkStateChanged();
    }
}

// Any earlier connection is dropped first. The address is stored and announced even when it is
// then rejected. Connecting returns at once and the outcome arrives through the socket's signals;
// 554, the standard RTSP port, is used when the address names none.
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

// Buffer and answer flag are reset together, so the next connection starts by looking for its own
// reply. The pending frame and the textures are not touched, so the last picture stays.
void QmlPlayer::stop()
{
    m_socket.abort();
    m_stallTimer.stop();
    m_in.clear();
    m_answered = false;
    setLinked(false);
}

// Data that arrived while hidden has already been signalled by readyRead, so it must be fetched
// here rather than waiting for more.
void QmlPlayer::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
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
    // The reply ends at the first blank line and may come in pieces; the 4 skips its two line
    // breaks, and whatever follows is frame data.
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
        // Copied out because the header may lie at an unaligned position in the buffer; its
        // numbers are little-endian on the wire.
        std::memcpy(&h, m_in.constData(), CameraStream::headerSize);
        const quint32 w = qFromLittleEndian(h.width), hh = qFromLittleEndian(h.height);
        const quint32 fmt = qFromLittleEndian(h.pixFmt), payload = qFromLittleEndian(h.payload);
        // Odd sizes are refused because the chroma planes may be halved. The payload limit is
        // tested before the conversion to int, and the payload must match exactly what size and
        // format call for.
        if (std::memcmp(h.magic, "PVYF", 4) != 0 || w == 0 || hh == 0 || w % 2 || hh % 2 || fmt > 1
            || payload > maxPayload || int(payload) != CameraStream::payloadSize(int(w), int(hh), int(fmt))) {
            // With a wrong header the start of the next frame is unknown, so the stream is given
            // up instead of searched.
            qWarning("QMLPlayer: %s: not a frame stream; the link is closed", qPrintable(m_url.toString()));
            m_socket.abort();
            m_in.clear();
            setLinked(false);
            return;
        }
        // Nothing has been removed yet, so the same header is read again when more data arrives.
        if (m_in.size() < CameraStream::headerSize + int(payload))
            break;
        // Only the newest frame is kept for drawing. Three complete frames in one read with none
        // pending count as 3 received and 2 skipped.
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
    // Signals and repaint once per batch, however many frames it held. This also restores the link
    // after a stall.
    if (fresh) {
        setLinked(true);
        m_stallTimer.start();
        emit frameArrived();
        update();
    }
}

// Takes a frame past the socket: it is counted and drawn like a received one, but link state,
// stall timer and frameArrived() are not involved. A size mismatch is refused, since upload()
// trusts the dimensions when it reads the planes.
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

// Hands the frame over by moving it, so each one is taken at most once; without a pending frame
// the target is left unchanged.
bool QmlPlayer::takeFrame(Frame *frame)
{
    if (!m_hasPending)
        return false;
    *frame = std::move(m_pending);
    m_pending = Frame();
    m_hasPending = false;
    return true;
}

// SPDX-License-Identifier: MIT
#include "reliefbuilder.h"

#include "engravingpictures.h"
#include "hostservices.h"
#include "scenemodel.h"

#include <QFileInfo>
#include <QUrl>

#include <algorithm>
#include <cmath>

// Turns a picture into a grid of heights in millimetres and adds the result to the scene as a
// model. ImageImport collects the picture and the parameters through its setters, and accept()
// passes them to ReliefMaker::build(), which converts to grey, blurs and scales to heights. The
// scene gets only a name, dimensions and mesh counts through addMadeModel(); the heights
// themselves stay in m_relief. A picture must have been loaded before accept() can succeed.
double Relief::maxHeight() const
{
    return heights.isEmpty() ? 0.0 : double(*std::max_element(heights.cbegin(), heights.cend()));
}

namespace {
// One pass of a box blur of the given radius along rows (horizontal) or
// columns, edges repeated.
void boxBlur(QVector<float> &v, int cols, int rows, int radius, bool horizontal)
{
    if (radius <= 0)
        return;
    const int n = horizontal ? cols : rows;
    const int lines = horizontal ? rows : cols;
    // A copy of the line, because the results overwrite the values the sliding sum still has to
    // subtract.
    std::vector<float> line(static_cast<size_t>(n));
    for (int l = 0; l < lines; ++l) {
        auto at = [&](int i) -> float & { return horizontal ? v[l * cols + i] : v[i * cols + l]; };
        for (int i = 0; i < n; ++i)
            line[size_t(i)] = at(i);
        double sum = 0;
        for (int i = -radius; i <= radius; ++i)
            sum += line[size_t(std::clamp(i, 0, n - 1))];
        for (int i = 0; i < n; ++i) {
            at(i) = float(sum / (2 * radius + 1));
            sum += line[size_t(std::clamp(i + radius + 1, 0, n - 1))] - line[size_t(std::clamp(i - radius, 0, n - 1))];
        }
    }
}
} // namespace

Relief ReliefMaker::build(const QImage &picture, const ReliefParameters &p)
{
    Relief r;
    // Written as !(width > 0) so that NaN is refused too. Unusable input gives back an empty
    // relief, which accept() reports.
    if (picture.isNull() || !(p.width > 0) || !std::isfinite(p.width) || !std::isfinite(p.base)
        || !std::isfinite(p.height) || p.base < 0 || p.height < 0)
        return r;
    QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    if (grey.width() > Relief::MaxSamples || grey.height() > Relief::MaxSamples)
        grey = grey.scaled(Relief::MaxSamples, Relief::MaxSamples, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    r.columns = grey.width();
    r.rows = grey.height();
    r.width = p.width;
    // Keeps the picture's proportions: 200 x 100 samples at 100 mm width are 50 mm deep.
    r.depth = p.width * r.rows / r.columns;
    QVector<float> b(r.columns * r.rows);
    for (int y = 0; y < r.rows; ++y) {
        // Rows are fetched one by one because QImage may pad them to a multiple of four bytes.
        const uchar *line = grey.constScanLine(y);
        for (int x = 0; x < r.columns; ++x)
            b[y * r.columns + x] = line[x] / 255.0f;
    }
    const int radius = std::clamp(p.smoothing, 0, 18);
    // A pass along the rows and one along the columns together average a square; radius 2 covers 5
    // x 5 samples.
    boxBlur(b, r.columns, r.rows, radius, true);
    boxBlur(b, r.columns, r.rows, radius, false);
    r.heights.resize(b.size());
    for (int i = 0; i < b.size(); ++i) {
        // With base 1 and height 2, grey 51 is level 0.2 and gives 1.4 mm when lighter is higher,
        // otherwise 2.6 mm. The clamp catches rounding errors of the blur's running sum.
        const float level = p.lighterIsHigher ? b[i] : 1.0f - b[i];
        r.heights[i] = float(p.base + std::clamp(level, 0.0f, 1.0f) * p.height);
    }
    return r;
}

// --- the receiver ---

void SceneModel::addMadeModel(const QString &name, const QString &shape, double sizeMm, double heightMm, int faces,
                              int vertices)
{
    Model m;
    m.shape = shape;
    m.size = sizeMm;
    m.height = heightMm;
    // The serial number goes up with every model added here, so two reliefs of the same picture
    // get different names.
    m.name = QStringLiteral("%1_%2").arg(name).arg(++m_serial);
    prepareNewModel(m);
    // Set after prepareNewModel(), so the counts passed in are the ones that stand.
    m.faces = faces;
    m.vertices = vertices;
    for (Model &other : m_models)
        other.selected = false;
    m.selected = true;
    m_models << m;
    qInfo("scene: added %s (%d models)", qPrintable(m.name), int(m_models.size()));
    emit changed();
}

ImageImport::ImageImport(SceneModel *scene, QObject *parent) : QObject(parent), m_scene(scene)
{ }

// Picture and path change together and only after a successful load; a failure keeps the previous
// picture.
bool ImageImport::setPicture(const QString &source)
{
    QString error;
    const QImage image = EngravingPicture::load(source, &error);
    if (image.isNull()) {
        qWarning("image import: %s is no picture: %s", qPrintable(source), qPrintable(error));
        emit message(tr("The picture cannot be read: %1").arg(error), true);
        return false;
    }
    m_image = image;
    m_picture = source;
    emit pictureChanged();
    return true;
}

namespace {
// Takes a decimal comma as well as a point: "1,5" is 1.5. Text that is no number, "1.234,5"
// included, negative values, infinity and NaN give the fallback. The setters pass the current
// value as fallback, so bad input changes nothing.
double readMm(const QVariant &v, double fallback)
{
    bool ok = false;
    const double d = v.toString().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok && std::isfinite(d) && d >= 0 ? d : fallback;
}
} // namespace

void ImageImport::setBaseHeight(const QVariant &mm)
{
    m_parameters.base = readMm(mm, m_parameters.base);
}
void ImageImport::setMaxHeight(const QVariant &mm)
{
    m_parameters.height = readMm(mm, m_parameters.height);
}
void ImageImport::setMeshWidth(const QVariant &mm)
{
    const double w = readMm(mm, m_parameters.width);
    // Zero passes readMm() but build() refuses it as a width.
    if (w > 0)
        m_parameters.width = w;
}
void ImageImport::setLighterOrDarker(const QVariant &index)
{
    // Any index other than 1, or one that cannot be read, means darker is higher.
    m_parameters.lighterIsHigher = index.toInt() == 1;
}
void ImageImport::setBlur(const QVariant &samples)
{
    m_parameters.smoothing = std::clamp(samples.toInt(), 0, 18);
}

bool ImageImport::accept()
{
    if (m_image.isNull()) {
        emit message(tr("Choose a picture first"), true);
        return false;
    }
    m_relief = ReliefMaker::build(m_image, m_parameters);
    if (m_relief.isNull() || !m_scene) {
        emit message(tr("No relief could be made of this picture"), true);
        return false;
    }
    // The counts are worked out from the grid size; no mesh is built here. A grid of 3 x 2 samples
    // has 2 cells, which gives 26 faces and 12 vertices.
    const int cells = (m_relief.columns - 1) * (m_relief.rows - 1);
    const int faces = std::max(2, 2 * cells + 2 * (m_relief.columns + m_relief.rows) * 2 + 2);
    const int vertices = m_relief.columns * m_relief.rows * 2;
    // Only file: URLs are converted; a plain path or qrc: URL is used as it stands. Just the last
    // suffix goes, so "cat.v2.png" becomes "cat.v2".
    QString base
        = QFileInfo(QUrl(m_picture).isLocalFile() ? QUrl(m_picture).toLocalFile() : m_picture).completeBaseName();
    // A file called ".png" has no base name.
    if (base.isEmpty())
        base = QStringLiteral("picture");
    const QString name = QStringLiteral("relief_") + base;
    m_scene->addMadeModel(name, QStringLiteral("relief"), m_relief.width, m_relief.maxHeight(), faces, vertices);
    qInfo("image import: relief of %s, %d x %d samples, %.2f x %.2f x %.2f mm", qPrintable(m_picture), m_relief.columns,
          m_relief.rows, m_relief.width, m_relief.depth, m_relief.maxHeight());
    emit message(tr("Relief added: %1 x %2 mm, %3 mm high")
                     .arg(m_relief.width, 0, 'f', 1)
                     .arg(m_relief.depth, 0, 'f', 1)
                     .arg(m_relief.maxHeight(), 0, 'f', 2),
                 false);
    emit reliefAdded(name);
    return true;
}

void ImageImport::cancel()
{
    qInfo("image import: cancelled");
}

namespace {
void setUpImageImport(HostServices &services)
{
    // The services object is the parent and so deletes the importer.
    services.addContextObject(QStringLiteral("hostImageImport"), new ImageImport(services.scene(), &services));
}
} // namespace

PLYVO_HOST_SERVICE(imageImport, setUpImageImport);

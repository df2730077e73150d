// SPDX-License-Identifier: MIT
#include "previewcontroller.h"

#include "hostservices.h"
#include "hostshell.h"
#include "scenemodel.h"
#include "slicerservice.h"

#include <QDateTime>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QSaveFile>
#include <QStandardPaths>

// ---- SliceReportObject -------------------------------------------------------

SliceReportObject::SliceReportObject(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("sliceReport"));
}

double SliceReportObject::material_money() const
{
    // Filament prices per gram.
    const double price = m_moneyType == QLatin1String("RMB") ? 0.1 : 0.014;
    // Rounds to two decimals: 37 g at 0.014 is 0.518, times 100 is 51.8, rounded 52, which gives
    // 0.52. Dividing by 100.0 keeps the fraction; an integer division would lose it.
    return qRound(m_weight * price * 100) / 100.0;
}

void SliceReportObject::nextMoneyType()
{
    // Any currency other than RMB switches to RMB, so repeated calls alternate between the two.
    setMoneyType(m_moneyType == QLatin1String("RMB") ? QStringLiteral("$") : QStringLiteral("RMB"));
}

void SliceReportObject::setMoneyType(const QString &type)
{
    if (type == m_moneyType)
        return;
    m_moneyType = type;
    qInfo("slice report: currency %s", qPrintable(type));
    emit reportMoneyTypeChanged();
}

// Stores all three values before the one signal, so a binding does not read a new time beside an
// old weight. A slice calls this twice: first with estimates from setResult(), then with the
// report's values from takeSlice().
void SliceReportObject::setValues(const QString &time, double lengthMetres, double weightGrams)
{
    m_time = time;
    m_length = lengthMetres;
    m_weight = weightGrams;
    emit changed();
}

// ---- PreviewController ---------------------------------------------------------

namespace {
const QColor kSpeedColors[]
    = {"#FF8000", "#E6801A", "#CC8033", "#B2804C", "#998066", "#808080", "#668099", "#4C80B2", "#3380CC", "#1A80E6"};
// Each step belongs to the colour at the same position in kSpeedColors. colorOf() uses one index
// for both, so the two arrays must keep the same length.
const double kSpeedSteps[] = {10.0, 16.66, 33.33, 50.0, 66.66, 83.33, 100.0, 116.66, 133.33, 150.0};
const QColor kNozzleColors[] = {"#FF8080", "#80FF80", "#8080FF", "#FFFF80", "#FF80FF", "#80FFFF"};

QColor structureColor(int type)
{
    switch (type) {
    case SliceResult::OuterWall:
        return QColor("#772D28");
    case SliceResult::InnerWall:
        return QColor("#028C05");
    case SliceResult::Skin:
        return QColor("#FFB27F");
    case SliceResult::Support:
        return QColor("#058C8C");
    case SliceResult::SkirtBrim:
        return QColor("#511E54");
    case SliceResult::Infill:
        return QColor("#E5DB33");
    case SliceResult::SupportInfill:
        return QColor("#B5BC38");
    case SliceResult::SupportInterface:
        return QColor("#D63A11");
    case SliceResult::PrimeTower:
        return QColor("#339919");
    case SliceResult::Travel:
        return QColor("#60595F");
    case SliceResult::FlowTravel:
        return QColor("#0000FF");
    case SliceResult::AdvanceTravel:
        return QColor("#FF0000");
    }
    return QColor(Qt::gray);
}

// Turns a value from QML into an int and reports through ok whether it was a number. "2.6" gives
// 3, while other text, NaN and infinity give 0 with ok false. The pointer must not be null,
// because it is read here.
int wholeNumber(const QVariant &v, bool *ok)
{
    const double d = v.toDouble(ok);
    if (!*ok || !qIsFinite(d))
        return (*ok = false), 0;
    return qRound(d);
}

// Draws the plate view in the engine's loader thread, from the shared tool
// paths and the state in the picture's id.
class PlanImageProvider : public QQuickImageProvider
{
public:
    explicit PlanImageProvider(std::shared_ptr<PlanShare> share)
        : QQuickImageProvider(QQuickImageProvider::Image), m_share(std::move(share))
    { }
    QImage requestImage(const QString &id, QSize *size, const QSize &requested) override
    {
        // An invalid size or a width of 0 means that the QML image set no usable source size, so a
        // square of 640 pixels is drawn.
        const QSize s = requested.isValid() && requested.width() > 0 ? requested : QSize(640, 640);
        SliceResult result;
        {
            // The lock covers only the copy. Painting happens after it is released, so setResult()
            // does not wait for a picture to be finished.
            QMutexLocker lock(&m_share->mutex);
            result = m_share->result;
        }
        // renderPlan() is static and works from the copied result and the state in the id. It
        // reads no member of the controller, which lives in another thread.
        const QImage image = PreviewController::renderPlan(result, PlanState::fromId(id), s);
        if (size)
            *size = image.size();
        return image;
    }

private:
    std::shared_ptr<PlanShare> m_share;
};
} // namespace

PreviewController::PreviewController(SlicerService *slicer, SceneModel *scene, HostShell *shell, QObject *parent)
    : QObject(parent),
      m_slicer(slicer),
      m_scene(scene),
      m_shell(shell),
      m_report(new SliceReportObject(this)),
      m_lines(new GCodeLineModel(this))
{
    m_lines->setObjectName(QStringLiteral("gcodeLines"));
    // Handed to QML by a function call: the controller keeps it.
    QQmlEngine::setObjectOwnership(m_lines, QQmlEngine::CppOwnership);
    setObjectName(QStringLiteral("previewControl"));
    // The slicer may be null. The controller then shows only results handed to setResult(), and
    // later uses of the slicer test for it too.
    if (m_slicer)
        connect(m_slicer, &SlicerService::resultChanged, this, &PreviewController::takeSlice);
    m_uploadTimer.setInterval(80);
    connect(&m_uploadTimer, &QTimer::timeout, this, [this] {
        // Adds 10 every 80 ms, so an upload takes about 0.8 seconds and ends at exactly 100.
        m_uploadValue = qMin(100, m_uploadValue + 10);
        emit uploadProgress(m_uploadValue, 100);
        if (m_uploadValue < 100)
            return;
        // The timer stops before uploadFinished is emitted, so a slot that starts the next upload
        // at once does not have it stopped again.
        m_uploadTimer.stop();
        const QJsonObject file {{QStringLiteral("id"), QStringLiteral("gc-%1").arg(QDateTime::currentSecsSinceEpoch())},
                                {QStringLiteral("name"), m_uploadName}};
        const QJsonObject answer {
            {QStringLiteral("code"), 0},
            {QStringLiteral("result"), QJsonObject {{QStringLiteral("list"), QJsonArray {file}}}}};
        qInfo("preview: %s uploaded", qPrintable(m_uploadName));
        emit uploadFinished(QString::fromUtf8(QJsonDocument(answer).toJson(QJsonDocument::Compact)));
    });
}

void PreviewController::touch()
{
    // The revision is part of the picture's address in planSource(). QML caches pictures by
    // address, so without a new number it could show the old one when a new result has the same
    // layer and step.
    ++m_revision;
    emit viewChanged();
}

void PreviewController::takeSlice()
{
    // No result means that the slice was dropped, so the preview is emptied as well and the mode
    // stays as it is.
    if (!m_slicer->hasResult()) {
        setResult(SliceResult());
        return;
    }
    SliceResult r = SliceResult::fromScene(*m_scene, m_slicer->layers(), nozzleCount());
    const QVariantMap rep = m_slicer->sliceReport();
    // Must come before the report values are set: setResult() writes estimates into the report,
    // and the slicer's own figures then replace them.
    setResult(r);
    m_report->setValues(rep.value(QStringLiteral("printTimeText")).toString(),
                        rep.value(QStringLiteral("filamentLength")).toDouble(),
                        rep.value(QStringLiteral("filamentWeight")).toDouble());
    if (m_shell)
        m_shell->setMode(QStringLiteral("preview"));
}

void PreviewController::setResult(const SliceResult &result)
{
    // A new result opens on its top layer with every step shown. The
    // counts are announced before the positions, so that views clamping a
    // position to a count see the new count first.
    m_result = result;
    {
        // The picture provider reads this copy from its loader thread. It is replaced before
        // touch() changes the address, so the next picture is drawn from the new result.
        QMutexLocker lock(&m_share->mutex);
        m_share->result = m_result;
    }
    m_onlyLayer = -1;
    m_lowest = 0;
    m_animating = false;
    // 120 layers open on index 119; an empty result gives 0 and not -1.
    m_layer = qMax(0, m_result.layerCount() - 1);
    // steps() depends on the result and the layer, so both must be set before this line.
    m_step = steps();
    if (m_slicer)
        m_slicer->setCurrentLayer(m_layer);
    emit layersChanged();
    emit stepsChanged();
    emit currentLayerChanged();
    emit currentStepChanged();
    // Values of a result without a slice report: estimated from the moves.
    const int moves = m_result.moveTotal();
    // Assumes 20 moves a second. 75000 moves are 3750 seconds, shown as "1h2m30s": 3750 / 3600 is
    // 1, 62 % 60 is 2 and 3750 % 60 is 30.
    const int seconds = moves / 20;
    m_report->setValues(m_result.isEmpty()
                            ? QString()
                            : QStringLiteral("%1h%2m%3s").arg(seconds / 3600).arg(seconds / 60 % 60).arg(seconds % 60),
                        moves * 0.0032, moves * 0.0095);
    // Comes last, so that views reading planSource() on this signal get the new layer and step.
    touch();
}

void PreviewController::setLayer(int layer)
{
    layer = qBound(0, layer, qMax(0, m_result.layerCount() - 1));
    if (layer == m_layer)
        return;
    // Read before m_layer changes, since steps() answers for the current layer. stepsChanged then
    // goes out only if the count differs.
    const int oldSteps = steps();
    // The step is left alone here and no redraw is announced. A caller has to limit the step to
    // the new layer and call touch(), as slicePreviewSetOp() does.
    m_layer = layer;
    if (m_slicer)
        m_slicer->setCurrentLayer(layer);
    emit currentLayerChanged();
    if (steps() != oldSteps)
        emit stepsChanged();
}

void PreviewController::setStep(int step)
{
    // A step is the number of moves drawn, so both ends are valid: 0 draws none and steps() draws
    // the whole layer.
    step = qBound(0, step, steps());
    if (step == m_step)
        return;
    m_step = step;
    emit currentStepChanged();
}

void PreviewController::setLowestLayer(int layer)
{
    layer = qBound(0, layer, qMax(0, m_result.layerCount() - 1));
    if (layer == m_lowest)
        return;
    m_lowest = layer;
    // Unlike setLayer() and setStep(), this asks for the redraw itself.
    touch();
}

void PreviewController::setPrinterKind(const QString &kind)
{
    static const QStringList kinds {QStringLiteral("single"), QStringLiteral("twin"), QStringLiteral("resin")};
    // An unknown kind leaves the present one in force.
    if (!kinds.contains(kind)) {
        qWarning("preview: unknown printer kind %s", qPrintable(kind));
        return;
    }
    if (kind == m_printerKind)
        return;
    m_printerKind = kind;
    qInfo("preview: printer %s", qPrintable(kind));
    emit printerKindChanged();
    emit stepsChanged();
}

void PreviewController::setLegendShown(bool shown)
{
    if (shown == m_legendShown)
        return;
    m_legendShown = shown;
    emit legendShownChanged();
}

void PreviewController::slicePreviewSetOp(const QString &op, const QVariant &value, const QVariant &extra)
{
    bool ok = false;
    // Every operation below takes a number, so the check stands once in front of them. Without a
    // number nothing changes.
    const int n = wholeNumber(value, &ok);
    if (!ok) {
        qWarning("preview: %s needs a number", qPrintable(op));
        return;
    }
    if (op == QLatin1String("CurrentLayer")) {
        Q_UNUSED(extra)
        setLayer(n);
        // The step is carried over to the new layer and cut to its count: step 500 becomes 300 on
        // a layer of 300 moves, while step 200 stays.
        setStep(qMin(m_step, steps()));
        touch();
    } else if (op == QLatin1String("CurrentStep")) {
        setStep(n);
        touch();
    } else if (op == QLatin1String("IsAnimate")) {
        m_animating = n != 0;
        touch();
    } else if (op == QLatin1String("OnlyLayer")) {
        // The lower bound is 0, so the value -1 for "no single layer" cannot be set this way;
        // "unsetOnlyLayer" does that.
        m_onlyLayer = qBound(0, n, qMax(0, m_result.layerCount() - 1));
        touch();
    } else {
        qWarning("preview: unknown operation %s", qPrintable(op));
    }
}

void PreviewController::slicePreviewCommonOp(const QString &op)
{
    if (op == QLatin1String("unsetOnlyLayer")) {
        m_onlyLayer = -1;
        touch();
    } else {
        qWarning("preview: unknown operation %s", qPrintable(op));
    }
}

QVariant PreviewController::slicePreviewGetOp(const QString &op) const
{
    if (op == QLatin1String("speedFlags"))
        return 1.0;
    qWarning("preview: unknown query %s", qPrintable(op));
    return QVariant();
}

QObject *PreviewController::getCurrentLayerGCodeList()
{
    // The same model object is refilled and returned on each call, so a view that already holds it
    // sees the new lines. Resin printers have no G-code, which leaves it empty.
    if (resin())
        m_lines->clear();
    else
        m_lines->setLayer(m_result, m_layer);
    return m_lines;
}

QStringList PreviewController::currentLayerLines() const
{
    return resin() ? QStringList() : m_result.gcodeLines(m_layer);
}

int PreviewController::findViewIndexFromStep(const QVariant &step) const
{
    bool ok = false;
    const int n = wholeNumber(step, &ok);
    // -1 stands for no matching line: the step was not a number, or the printer works with resin.
    return ok && !resin() ? m_result.lineOfStep(m_layer, n) : -1;
}

int PreviewController::findStepFromViewIndex(const QVariant &viewIndex) const
{
    bool ok = false;
    const int n = wholeNumber(viewIndex, &ok);
    return ok && !resin() ? m_result.stepOfLine(m_layer, n) : -1;
}

void PreviewController::setShowColor(const QVariant &type, const QVariant &bShow)
{
    bool ok = false;
    const int t = wholeNumber(type, &ok);
    if (!ok)
        return;
    // Text counts as shown only if it is exactly "true". The text "1" therefore hides the type,
    // while the number 1 shows it.
    const bool show = bShow.type() == QVariant::String ? bShow.toString() == QLatin1String("true") : bShow.toBool();
    // The set holds the hidden types, so the wish is compared with the negated lookup. If they
    // agree, nothing changes and no redraw is needed.
    if (show == !m_hidden.contains(t))
        return;
    if (show)
        m_hidden.remove(t);
    else
        m_hidden.insert(t);
    touch();
}

void PreviewController::sliceMainOp(const QString &op, const QVariant &value)
{
    qInfo("preview: %s %s", qPrintable(op), qPrintable(value.toString()));
    if (op == QLatin1String("slice")) {
        if (m_slicer)
            m_slicer->sliceMainOp(op);
    } else if (op == QLatin1String("sigSelectType")) {
        bool ok = false;
        const int s = wholeNumber(value, &ok);
        // The limits match the schemes in colorOf(): 0 colours by speed, 1 by structure and 2 by
        // nozzle. Other values are ignored.
        if (ok && s >= 0 && s <= 2 && s != m_scheme) {
            m_scheme = s;
            touch();
        }
    } else if (op == QLatin1String("changeShowInfo")) {
        bool ok = false;
        const int v = wholeNumber(value, &ok);
        if (!ok)
            return;
        // One number carries two things: the quotient by 256 picks the item, and a remainder other
        // than 0 switches it on. So 1 shows the platform and 0 hides it, 257 shows the nozzle and
        // 256 hides it.
        if (v / 256 == 0)
            m_showPlatform = v % 256 != 0;
        else if (v / 256 == 1)
            m_showNozzle = v % 256 != 0;
        touch();
    } else if (op == QLatin1String("unpreview")) {
        // Leaving the preview puts the view options back to their starting values, with only
        // travel moves hidden. The result, layer, step and colour scheme are kept.
        m_animating = false;
        m_onlyLayer = -1;
        m_hidden = {SliceResult::Travel};
        m_showPlatform = m_showNozzle = true;
        touch();
        if (m_shell)
            m_shell->setMode(QStringLiteral("fdm"));
    } else if (op == QLatin1String("usbOnlinePrint")) {
        if (m_shell)
            m_shell->notify(tr("USB printing: no printer is connected over USB"), true);
    } else if (op == QLatin1String("uploadSliceToPlyvoCloud")) {
        // Only asks for an upload; the transfer itself begins in uploadToAliyun(), which needs a
        // file name.
        emit uploadRequested();
    }
}

void PreviewController::uploadToAliyun(const QString &fileName)
{
    if (m_result.isEmpty()) {
        if (m_shell)
            m_shell->notify(tr("No G-code to upload: slice the models first"), true);
        return;
    }
    m_uploadName = fileName;
    // Starting a running timer restarts it, so a second call replaces the name and begins again at
    // 0; the first upload then sends no finish signal.
    m_uploadValue = 0;
    qInfo("preview: uploading %s", qPrintable(fileName));
    m_uploadTimer.start();
}

void PreviewController::viewMyUploads()
{
    if (m_shell)
        m_shell->notify(tr("My uploads: %1").arg(m_uploadName));
}

void PreviewController::cloudPrinting(const QVariant &id)
{
    if (m_shell)
        m_shell->notify(tr("Cloud printing of %1 requested").arg(id.toString()));
}

void PreviewController::loadBenchmark()
{
    // A benchmark has no slicer report, so the estimates made by setResult() stay in the report
    // object.
    setResult(SliceResult::benchmark());
    if (m_shell) {
        m_shell->notify(tr("Benchmark model: %1 layers, %2 moves").arg(layers()).arg(m_result.moveTotal()));
        m_shell->setMode(QStringLiteral("preview"));
    }
}

QString PreviewController::suggestedFileName() const
{
    // Every part of the date has a fixed width, so sorting the files by name also sorts them by
    // time.
    return QStringLiteral("plyvo_%1.gcode")
        .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss")));
}

QString PreviewController::exportGCode(const QString &directory)
{
    // The common way out on errors: tells the user, or the log when there is no shell, and returns
    // the empty string that callers take as failure.
    auto fail = [this](const QString &message) {
        if (m_shell)
            m_shell->notify(message, true);
        else
            qWarning("%s", qPrintable(message));
        return QString();
    };
    if (m_result.isEmpty())
        return fail(tr("No G-code to export: slice the models first"));
    const QString dir = directory.isEmpty()
        ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/gcode")
        : directory;
    // mkpath() creates missing parent folders and also succeeds if the folder is already there.
    if (!QDir().mkpath(dir))
        return fail(tr("Cannot create the folder %1").arg(dir));
    const QString path = QDir(dir).filePath(suggestedFileName());
    // QSaveFile writes to a temporary file and puts it in place on commit(), so a failed export
    // does not leave a half-written file under this name.
    QSaveFile file(path);
    const QByteArray data = m_result.gcode();
    // The order matters: open, write, then commit. A short write counts as a failure, and because
    // the tests stop at the first failure, commit() is then not reached.
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit())
        return fail(tr("Cannot write %1: %2").arg(path, file.errorString()));
    if (m_shell)
        m_shell->notify(tr("G-code exported to %1").arg(path));
    return path;
}

void PreviewController::runCommand(const QString &what)
{
    // Commands are compared as whole words, except for "printer:", whose 8 characters are cut off:
    // "printer:twin" selects "twin".
    if (what == QLatin1String("benchmark"))
        loadBenchmark();
    else if (what == QLatin1String("currency"))
        nextMoneyType();
    else if (what == QLatin1String("legend"))
        setLegendShown(!m_legendShown);
    else if (what.startsWith(QLatin1String("printer:")))
        setPrinterKind(what.mid(8));
    else if (m_shell)
        m_shell->notify(tr("Unknown preview command: %1").arg(what), true);
}

QString PlanState::toId() const
{
    QStringList types;
    for (int t : hidden)
        types << QString::number(t);
    // A QSet has no fixed order, so without sorting the same state could give different ids. The
    // numbers are sorted as text, with "10" before "9", which is enough because only a stable
    // order matters.
    std::sort(types.begin(), types.end());
    return QStringLiteral("%1/%2/%3/%4/%5/%6/%7")
        .arg(layer)
        .arg(step)
        .arg(scheme)
        .arg(onlyLayer)
        .arg(lowestLayer)
        .arg(nozzle ? 1 : 0)
        .arg(types.join(QLatin1Char(',')));
}

// Reads back what toId() wrote. Fields are counted from the end, so a leading revision is skipped:
// "7/5/40/0/-1/0/1/9" has eight parts, b is 1, and the layer is 5 with step 40. An id with fewer
// than seven parts gives the default state, and a field that is not a number reads as 0.
PlanState PlanState::fromId(const QString &id)
{
    // "[revision/]layer/step/scheme/only/lowest/nozzle/hidden": the last seven.
    const QStringList parts = id.split(QLatin1Char('/'));
    PlanState s;
    if (parts.size() < 7)
        return s;
    const int b = parts.size() - 7;
    s.layer = parts.at(b).toInt();
    s.step = parts.at(b + 1).toInt();
    s.scheme = parts.at(b + 2).toInt();
    s.onlyLayer = parts.at(b + 3).toInt();
    s.lowestLayer = parts.at(b + 4).toInt();
    s.nozzle = parts.at(b + 5) == QLatin1String("1");
    // With nothing hidden the last field is empty. Skipping empty parts matters then, since an
    // empty text would convert to 0 and hide type 0.
    for (const QString &t : parts.at(b + 6).split(QLatin1Char(','), Qt::SkipEmptyParts))
        s.hidden.insert(t.toInt());
    return s;
}

PlanState PreviewController::planState() const
{
    PlanState s;
    s.layer = m_layer;
    s.step = m_step;
    s.scheme = m_scheme;
    s.onlyLayer = m_onlyLayer;
    s.lowestLayer = m_lowest;
    s.nozzle = m_showNozzle;
    s.hidden = m_hidden;
    return s;
}

QString PreviewController::planSource() const
{
    // The provider receives everything after "previewPlan/" as its id, so the whole view state
    // travels to the loader thread as text. The name must match the one registered in
    // setUpPreview().
    return QStringLiteral("image://previewPlan/%1/").arg(m_revision) + planState().toId();
}

QColor PreviewController::colorOf(const SliceResult::Move &m, int scheme)
{
    if (scheme == 0) {
        int i = 0;
        // Picks the nearest step by comparing with the midpoints. A speed of 60 lies above 58.33
        // (between 50 and 66.66) but below 74.995, so i stops at 4, the colour for 66.66. The
        // limit of 9 keeps i + 1 inside the array.
        while (i < 9 && m.speed > (kSpeedSteps[i] + kSpeedSteps[i + 1]) / 2)
            ++i;
        return kSpeedColors[i];
    }
    // Nozzles count from 1 and the array from 0. Numbers outside 1 to 6 take the nearest end, so
    // nozzle 7 gets the sixth colour.
    if (scheme == 2)
        return kNozzleColors[qBound(1, int(m.nozzle), 6) - 1];
    return structureColor(m.type);
}

QImage PreviewController::renderPlan(const SliceResult &result, const PlanState &state, const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // Without a result or an area to draw on, the picture is returned before a painter is created
    // or the plate size is used as a divisor.
    if (result.isEmpty() || size.isEmpty())
        return image;
    QPainter p(&image);
    // Pixels per plate unit: 640 pixels for a plate 200 wide give 3.2. Each axis has its own
    // factor, so the plate always fills the picture, even if their proportions differ.
    const double sx = size.width() / result.plate().width();
    const double sy = size.height() / result.plate().height();
    auto drawLayer = [&](int index, int upTo, qreal opacity) {
        const SliceResult::Layer *layer = result.layer(index);
        if (!layer)
            return;
        p.setOpacity(opacity);
        // Neighbouring moves of one colour are collected and drawn in a single call, which saves a
        // pen change for each line.
        QVector<QLineF> batch;
        QColor batchColor;
        auto flush = [&] {
            if (batch.isEmpty())
                return;
            p.setPen(QPen(batchColor, 1.5));
            p.drawLines(batch);
            batch.clear();
        };
        // The drawing starts at the first move's own end point, so that move yields a line of zero
        // length and not one from the plate's corner.
        QPointF from
            = layer->moves.isEmpty() ? QPointF() : QPointF(layer->moves.first().x * sx, layer->moves.first().y * sy);
        const int n = qMin(upTo, layer->moves.size());
        for (int i = 0; i < n; ++i) {
            const SliceResult::Move &m = layer->moves.at(i);
            const QPointF to(m.x * sx, m.y * sy);
            if (!state.hidden.contains(m.type)) {
                const QColor c = colorOf(m, state.scheme);
                // The collected lines must be drawn before batchColor changes, or they would
                // appear in the new colour. On the first move the batch is empty and flush() does
                // nothing.
                if (c != batchColor)
                    flush();
                batchColor = c;
                batch << QLineF(from, to);
            }
            // Advances for hidden moves too; otherwise the next visible line would start where the
            // last visible one ended and cut across the gap.
            from = to;
        }
        // The last run of one colour has no colour change after it, so it is drawn here.
        flush();
    };
    // A single chosen layer is drawn whole, whatever the step, and without the layer beneath it.
    if (state.onlyLayer >= 0) {
        drawLayer(state.onlyLayer, INT_MAX, 1.0);
    } else {
        // The layer below appears faintly for orientation, unless it lies under the lowest layer
        // shown. On layer 0 the index would be -1, which is below any permitted lowest layer.
        if (state.layer - 1 >= state.lowestLayer)
            drawLayer(state.layer - 1, INT_MAX, 0.35);
        drawLayer(state.layer, state.step, 1.0);
    }
    const SliceResult::Layer *layer = result.layer(state.onlyLayer >= 0 ? state.onlyLayer : state.layer);
    // Counts the moves drawn, so the nozzle stands at the end of move last - 1. With a count of 0
    // there is no such move and the nozzle is left out.
    const int last = state.onlyLayer >= 0 ? (layer ? layer->moves.size() : 0) : state.step;
    if (state.nozzle && layer && last > 0) {
        const SliceResult::Move &m = layer->moves.at(last - 1);
        const QPointF tip(m.x * sx, m.y * sy);
        p.setOpacity(1.0);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(QColor("#F2F2F2"));
        // y grows downwards in the picture, so the negative offsets place the body above the tip.
        // They are in pixels, and the nozzle keeps its size at any plate scale.
        const QPointF cone[] = {tip, tip + QPointF(-7, -14), tip + QPointF(7, -14)};
        p.drawPolygon(cone, 3);
    }
    return image;
}

namespace {
// Creates the controller as a child of the services object and publishes it together with its
// report.
void setUpPreview(HostServices &services)
{
    auto *preview = new PreviewController(services.slicer(), services.scene(), services.shell(), &services);
    services.addContextObject(QStringLiteral("hostPreview"), preview);
    services.addContextObject(QStringLiteral("hostSliceReport"), preview->report());
    // The factory captures the shared data and not the controller, so a provider keeps its tool
    // paths valid in the loader thread without reaching into the controller.
    services.addImageProvider(QStringLiteral("previewPlan"),
                              [share = preview->planShare()] { return new PlanImageProvider(share); });
    // The controller is the receiver, so Qt ends this connection when it is destroyed.
    QObject::connect(services.shell(), &HostShell::previewCommand, preview, &PreviewController::runCommand);
}
} // namespace

PLYVO_HOST_SERVICE(preview, setUpPreview);

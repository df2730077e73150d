// SPDX-License-Identifier: MIT
#include "canvaspanelhost.h"

#include "canvascontroller.h"
#include "engravinggcode.h"
#include "engravingpictures.h"
#include "hostjobs.h"
#include "hostservices.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QSet>
#include <QStandardPaths>
#include <QThreadPool>
#include <QTimer>

#include <memory>

#include <cmath>

// --- the list ---

CanvasObjectList::CanvasObjectList(QObject *parent) : QAbstractListModel(parent)
{ }

// The list is flat: a valid parent is a row, and rows have no children.
int CanvasObjectList::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_ids.size();
}

QVariant CanvasObjectList::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_names.size() || role != Qt::UserRole + 1)
        return QVariant();
    return m_names[index.row()];
}

QHash<int, QByteArray> CanvasObjectList::roleNames() const
{
    return {{Qt::UserRole + 1, "name"}};
}

// Brings the rows in line with the canvas through the smallest model signals it can, so that views
// keep their state. m_ids and m_names run in parallel, one entry per row. From ids 1, 2, 3 to 1,
// 3, 4 it removes row 1 and inserts row 2; from 1, 2 to 2, 1 nothing is removed and the changed
// order forces a reset.
void CanvasObjectList::update(const QVariantList &objects)
{
    QVector<int> ids;
    QStringList names;
    for (const QVariant &v : objects) {
        const QVariantMap m = v.toMap();
        ids << m.value(QStringLiteral("id")).toInt();
        names << m.value(QStringLiteral("name")).toString();
    }
    // Same objects in the same order: renamed rows are reported one by one, and countChanged is
    // not sent.
    if (ids == m_ids) {
        for (int i = 0; i < names.size(); ++i) {
            if (names[i] != m_names[i]) {
                m_names[i] = names[i];
                emit dataChanged(index(i), index(i));
            }
        }
        return;
    }
    // Objects added at the end: insert; anything else: remove what went,
    // then insert what came, row by row.
    int i = 0;
    // i stays put after a removal, because the next row has moved into its place.
    while (i < m_ids.size()) {
        if (!ids.contains(m_ids[i])) {
            beginRemoveRows(QModelIndex(), i, i);
            m_ids.remove(i);
            m_names.removeAt(i);
            endRemoveRows();
        } else {
            ++i;
        }
    }
    // The rows left must be the beginning of the new list; otherwise objects were reordered or
    // inserted in between, which the append below cannot express.
    if (m_ids != ids.mid(0, m_ids.size())) {
        beginResetModel();
        m_ids = ids;
        m_names = names;
        endResetModel();
    } else if (ids.size() > m_ids.size()) {
        // The last row is inclusive: going from 2 to 5 rows announces 2 to 4. The range is worked
        // out before m_ids is replaced, and the replacement has to lie between the begin and end
        // calls.
        beginInsertRows(QModelIndex(), m_ids.size(), ids.size() - 1);
        m_ids = ids;
        m_names = names;
        endInsertRows();
    }
    emit countChanged();
}

// --- the panel's controller ---

CanvasPanelHost::CanvasPanelHost(CanvasController *canvas, EngravingPictures *pictures, HostJobs *jobs, bool plotter,
                                 QObject *parent)
    : QObject(parent),
      m_canvas(canvas),
      m_pictures(pictures),
      m_jobs(jobs),
      m_plotter(plotter),
      m_list(new CanvasObjectList(this)),
      m_settings(new QQmlPropertyMap(this))
{
    // The keys carry the prefix that genLaserGcode() puts together again, so a key renamed here
    // would make it fall back to its own default.
    if (plotter) {
        m_settings->insert(QStringLiteral("plotterTotalNum"), 1);
        m_settings->insert(QStringLiteral("plotterPowerRate"), 100);
        m_settings->insert(QStringLiteral("plotterSpeedRate"), 100);
        m_settings->insert(QStringLiteral("plotterJogSpeed"), 3000);
        m_settings->insert(QStringLiteral("plotterWorkSpeed"), 1000);
        m_settings->insert(QStringLiteral("plotterWorkDepth"), 1);
        m_settings->insert(QStringLiteral("plotterTravelHeight"), 5);
    } else {
        m_settings->insert(QStringLiteral("laserPowerRate"), 80);
        m_settings->insert(QStringLiteral("laserTotalNum"), 1);
        m_settings->insert(QStringLiteral("laserSpeedRate"), 100);
        m_settings->insert(QStringLiteral("laserJogSpeed"), 3000);
        m_settings->insert(QStringLiteral("laserWorkSpeed"), 1000);
    }
    m_outputDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/gcode");
    if (canvas) {
        connect(canvas, &CanvasController::originChanged, this, &CanvasPanelHost::originChanged);
        connect(canvas, &CanvasController::workAreaChanged, this, &CanvasPanelHost::workAreaChanged);
        connect(canvas, &CanvasController::objectsChanged, this, &CanvasPanelHost::onObjectsChanged);
        connect(canvas, &CanvasController::selectionChanged, this, &CanvasPanelHost::onSelectionChanged);
        // Takes in the objects that were on the canvas before the signals were connected.
        onObjectsChanged();
    }
    if (pictures) {
        connect(pictures, &EngravingPictures::busyChanged, this, &CanvasPanelHost::processingChanged);
        connect(pictures, &EngravingPictures::processed, this, [this](const QString &key, const QString &url) {
            // The picture worker serves both panels, so a key that this panel has not recorded is
            // passed over.
            QObject *item = m_items.value(key);
            if (!item)
                return;
            // From here on the item shows the processed picture. Its original address survives in
            // m_sources, which process() reads.
            item->setProperty("imageurl", url);
            QMetaObject::invokeMethod(item, "setAnimation", Q_ARG(QVariant, false));
        });
        connect(pictures, &EngravingPictures::failed, this, [this](const QString &key, const QString &text) {
            // Ends the animation that process() started; the item keeps the picture it shows.
            if (QObject *item = m_items.value(key))
                QMetaObject::invokeMethod(item, "setAnimation", Q_ARG(QVariant, false));
            emit message(tr("The picture could not be processed: %1").arg(text), true);
        });
    }
}

QPointF CanvasPanelHost::origin() const
{
    return m_canvas ? m_canvas->origin() : QPointF();
}

// Sends no signal of its own: originChanged comes back from the canvas through the connection made
// in the constructor.
void CanvasPanelHost::setOrigin(const QPointF &origin)
{
    if (m_canvas)
        m_canvas->setOrigin(origin);
}

double CanvasPanelHost::width() const
{
    return m_canvas ? m_canvas->width() : 0;
}

double CanvasPanelHost::height() const
{
    return m_canvas ? m_canvas->height() : 0;
}

// Looks at this panel's pictures one by one, since the shared worker may be busy with those of the
// other panel. genLaserGcode() refuses to start while this is true.
bool CanvasPanelHost::processing() const
{
    if (!m_pictures)
        return false;
    for (auto it = m_items.cbegin(); it != m_items.cend(); ++it)
        if (it.value() && m_pictures->pending(it.key()))
            return true;
    return false;
}

// A row counts in the order of the canvas's objects(), which is also the order given to the list
// model, so list rows can be used here directly. A row out of range gives null.
QObject *CanvasPanelHost::itemAt(int row) const
{
    if (!m_canvas)
        return nullptr;
    const QVariantList objects = m_canvas->objects();
    if (row < 0 || row >= objects.size())
        return nullptr;
    return objects[row].toMap().value(QStringLiteral("item")).value<QObject *>();
}

// The key under which the picture maps and the worker know an object: its id as text, 7 as "7". It
// is empty for an object the canvas does not know, and process() stops on that.
QString CanvasPanelHost::keyOf(QObject *obj) const
{
    if (!m_canvas || !obj)
        return QString();
    const QVariantMap info = m_canvas->objectInfo(obj);
    return info.isEmpty() ? QString() : QString::number(info.value(QStringLiteral("id")).toInt());
}

// The canvas shows the host's selection: its drawing panel gets the same
// selection (so that its Delete and Ctrl-clicks work on what is shown),
// without reporting it back.
void CanvasPanelHost::setSelectedLook(const QList<QObject *> &items)
{
    QObject *scene = m_canvas ? m_canvas->scene() : nullptr;
    // With a drawing panel the selection is written into the panel's own properties. Without one
    // the items are flagged directly, and m_looked remembers which to unflag next time.
    QObject *panel = scene ? scene->property("drawPanel").value<QObject *>() : nullptr;
    if (panel) {
        QMetaObject::invokeMethod(panel, "clearSelectedStatus");
        if (QObject *current = panel->property("currentSel").value<QObject *>())
            current->setProperty("selected", false);
        QVariantList array;
        for (QObject *o : items) {
            o->setProperty("selected", true);
            array << QVariant::fromValue(o);
        }
        // currentSel stands for a single selected item. With none or several it is null, and
        // ctrlSelArray holds the whole selection in each case.
        panel->setProperty("currentSel", QVariant::fromValue<QObject *>(items.size() == 1 ? items.first() : nullptr));
        panel->setProperty("ctrlSelArray", array);
        m_looked.clear();
        return;
    }
    // Items that stay selected are not switched off and on again; those destroyed meanwhile have
    // become null and are skipped.
    for (const QPointer<QObject> &o : qAsConst(m_looked))
        if (o && !items.contains(o))
            o->setProperty("selected", false);
    m_looked.clear();
    for (QObject *o : items) {
        o->setProperty("selected", true);
        m_looked << o;
    }
}

// Returns the item at once but moves the canvas's selection later, from the event loop. Calls for
// rows 0, 1 and 2 in one go return three items, start one timer and leave row 2 selected.
QObject *CanvasPanelHost::selectObject(int index)
{
    QObject *item = itemAt(index);
    if (!m_canvas)
        return nullptr;
    // A walk asks for every row in turn: the canvas follows the last one,
    // once, when the walk is over.
    m_pendingSelection = item;
    // Remembers that a clear was asked for. The null test in the timer also covers an item
    // destroyed while the call was waiting, and both end in an empty selection.
    m_pendingClear = index < 0 || !item;
    if (!m_selectionQueued) {
        m_selectionQueued = true;
        QTimer::singleShot(0, this, [this]() {
            m_selectionQueued = false;
            if (!m_canvas)
                return;
            // While the counter is above zero, onSelectionChanged() ignores the canvas, so a
            // selection made by the host is not reported back to it. A counter, unlike a flag,
            // survives nesting.
            ++m_selecting;
            if (m_pendingClear || !m_pendingSelection) {
                m_canvas->setClearSelectAllObject();
                setSelectedLook({});
            } else if (m_canvas->selectedObject() != m_pendingSelection || m_canvas->selectedObjects().size() != 1) {
                // Reached when the item is not already the sole selection, which spares the canvas
                // and the panel a needless change.
                m_canvas->setSelectObject(m_pendingSelection);
                setSelectedLook({m_pendingSelection.data()});
            }
            --m_selecting;
        });
    }
    return item;
}

void CanvasPanelHost::selectMulObject(const QVariant &indices)
{
    QVariantList items;
    QList<QObject *> looks;
    for (const QVariant &v : indices.toList()) {
        // Rows without an item are left out, and the others keep the order in which they were
        // given.
        if (QObject *item = itemAt(v.toInt())) {
            items << QVariant::fromValue(item);
            looks << item;
        }
    }
    if (!m_canvas)
        return;
    ++m_selecting;
    m_canvas->setSelectMulObject(items);
    setSelectedLook(looks);
    --m_selecting;
}

void CanvasPanelHost::clearSelectAllObject()
{
    if (!m_canvas)
        return;
    ++m_selecting;
    m_canvas->setClearSelectAllObject();
    setSelectedLook({});
    --m_selecting;
}

void CanvasPanelHost::objectChanged(QObject *obj, double oldX, double oldY, double oldWidth, double oldHeight,
                                    double oldRotation, double newX, double newY, double newWidth, double newHeight,
                                    double newRotation)
{
    if (!m_canvas || !obj)
        return;
    // The comparison is exact, so the smallest difference in any of the five values counts as an
    // edit.
    if (oldX == newX && oldY == newY && oldWidth == newWidth && oldHeight == newHeight && oldRotation == newRotation)
        return; // a refresh, not an edit
    m_canvas->objectChanged(obj, oldX, oldY, oldWidth, oldHeight, oldRotation, newX, newY, newWidth, newHeight,
                            newRotation);
}

QStringList CanvasPanelHost::getFontFamilys() const
{
    return QFontDatabase().families();
}

void CanvasPanelHost::deleteSelected()
{
    if (!m_canvas)
        return;
    // The host's selection (rows chosen in the list or on the canvas):
    // deleted as the scene deletes, the objects hidden and kept for undo.
    QVariantList items;
    // Collected before the deletion, because the loop below still needs the items once the canvas
    // has taken them off its list.
    for (const QVariant &v : m_canvas->selectedObjects())
        if (QObject *item = v.value<QObject *>())
            items << QVariant::fromValue(item);
    if (items.isEmpty())
        return;
    m_canvas->deleteMulObject(items);
    QObject *scene = m_canvas->scene();
    QObject *panel = scene ? scene->property("drawPanel").value<QObject *>() : nullptr;
    for (const QVariant &v : qAsConst(items)) {
        QObject *item = v.value<QObject *>();
        // The drawing panel hides its own objects. Without a panel the flags are set here, and an
        // item with visible off is treated as hidden when G-code is made.
        if (panel) {
            QMetaObject::invokeMethod(panel, "hideObject", Q_ARG(QVariant, v));
        } else {
            item->setProperty("selected", false);
            item->setProperty("visible", false);
        }
    }
    m_looked.clear();
}

void CanvasPanelHost::onObjectsChanged()
{
    if (!m_canvas)
        return;
    const QVariantList objects = m_canvas->objects();
    // The list comes first, so that a receiver of pictureAdded finds the row it is given.
    m_list->update(objects);
    for (int row = 0; row < objects.size(); ++row) {
        const QVariantMap m = objects[row].toMap();
        const int id = m.value(QStringLiteral("id")).toInt();
        if (m.value(QStringLiteral("type")).toString() == QLatin1String("image") && !m_knownPictures.contains(id)) {
            // Marked before the signal goes out: each id is announced once, even if a receiver
            // changes the objects and this method runs again.
            m_knownPictures.insert(id);
            QObject *item = m.value(QStringLiteral("item")).value<QObject *>();
            if (item) {
                const QString key = QString::number(id);
                m_items[key] = item;
                // Read now, while the item still shows the picture as it came; a processed result
                // later overwrites imageurl.
                m_sources[key] = item->property("imageurl").toString();
            }
            emit pictureAdded(row);
        }
    }
}

// The way back from canvas to list: turns the selected objects into rows and reports them, unless
// the host itself is changing the selection.
void CanvasPanelHost::onSelectionChanged()
{
    if (m_selecting || !m_canvas)
        return;
    const QVariantList selected = m_canvas->selectedObjects();
    const QVariantList objects = m_canvas->objects();
    QVariantList rows;
    for (const QVariant &s : selected) {
        QObject *item = s.value<QObject *>();
        // Rows come out in the order of the selection, not of the list: objects in rows 3 and 1,
        // selected in that order, give 3, 1. An object not on the canvas adds no row.
        for (int r = 0; r < objects.size(); ++r)
            if (item && objects[r].toMap().value(QStringLiteral("item")).value<QObject *>() == item)
                rows << r;
    }
    // One row or none goes out as a number, with -1 for an empty selection; two or more go out as
    // a list.
    if (rows.size() <= 1)
        emit canvasSelected(rows.isEmpty() ? -1 : rows.first().toInt());
    else
        emit canvasSelectedMany(rows);
}

// --- pictures ---

void CanvasPanelHost::process(QObject *obj, const QString &mode)
{
    if (!obj || !m_pictures || obj->property("dragType").toString() != QLatin1String("image"))
        return;
    const QString key = keyOf(obj);
    if (key.isEmpty())
        return;
    // The mode is kept per picture, so a later change of a slider, which passes no mode, repeats
    // the last one. A picture that never had a mode uses "black".
    if (!mode.isEmpty())
        m_modes[key] = mode;
    m_items[key] = obj;
    QString source = m_sources.value(key);
    // Each run must start from the original. Were a result taken as the source, a second threshold
    // change would work on a picture already reduced by the first.
    if (source.isEmpty() || source.startsWith(QLatin1String("image://engraving/"))) {
        source = obj->property("imageurl").toString();
        if (source.startsWith(QLatin1String("image://engraving/")))
            return; // the picture as it came is not known
        m_sources[key] = source;
    }
    // The names given to property() have to match the item's exactly, "filpModelValue" included:
    // an unknown name yields an invalid value, not an error.
    const QVariantMap settings {{QStringLiteral("mode"), m_modes.value(key, QStringLiteral("black"))},
                                {QStringLiteral("threshold"), obj->property("threshold")},
                                {QStringLiteral("contrast"), obj->property("contrastValue")},
                                {QStringLiteral("brightness"), obj->property("brightnessValue")},
                                {QStringLiteral("white"), obj->property("whiteValue")},
                                {QStringLiteral("reverse"), obj->property("reverse")},
                                {QStringLiteral("flip"), obj->property("filpModelValue")},
                                {QStringLiteral("original"), obj->property("originalShow")}};
    // Started before the request, so that the end of the animation cannot come ahead of its start.
    QMetaObject::invokeMethod(obj, "setAnimation", Q_ARG(QVariant, true));
    m_pictures->process(key, source, settings);
    // The panel's state hangs on its own pending pictures, so it is announced here as well as on
    // the worker's busyChanged.
    emit processingChanged();
}

void CanvasPanelHost::blackImage(QObject *obj)
{
    process(obj, QStringLiteral("black"));
}
void CanvasPanelHost::grayImage(QObject *obj)
{
    process(obj, QStringLiteral("gray"));
}
void CanvasPanelHost::DitheringImage(QObject *obj)
{
    process(obj, QStringLiteral("dither"));
}
void CanvasPanelHost::vectorImage(QObject *obj)
{
    process(obj, QStringLiteral("vector"));
}
// This and the following slots ignore the value passed: process() reads all settings from the
// item, so the item's property must be set before the call.
void CanvasPanelHost::imageThresholdChanged(QObject *obj, const QVariant &)
{
    process(obj);
}
void CanvasPanelHost::imageOriginalShowChanged(QObject *obj, const QVariant &)
{
    process(obj);
}
void CanvasPanelHost::imageReverseChanged(QObject *obj, const QVariant &)
{
    process(obj);
}
void CanvasPanelHost::imageContrastChanged(QObject *obj, const QVariant &)
{
    process(obj);
}
void CanvasPanelHost::imageBrightnessChanged(QObject *obj, const QVariant &)
{
    process(obj);
}
void CanvasPanelHost::imageWhiteValueChanged(QObject *obj, const QVariant &)
{
    process(obj);
}
void CanvasPanelHost::imageFlipModelValueChanged(QObject *obj, const QVariant &)
{
    process(obj);
}

// --- the job ---

namespace {
// A background job that turns a copy of the canvas into a G-code file. It holds plain values and
// no canvas items, which lets the work leave the GUI thread; the result is handed to the callback
// given at construction.
class EngraveJob : public HostJob
{
    // Its own texts: without this tr() would look them up as HostJob's.
    Q_DECLARE_TR_FUNCTIONS(EngraveJob)

public:
    // The callback gets the G-code and an error text, which is empty on success.
    EngraveJob(const QVector<EngravingObject> &objects, const EngravingParameters &p, const QString &file,
               std::function<void(const EngravingGcode &, const QString &)> done, QObject *parent = nullptr)
        : HostJob(p.plotter ? QStringLiteral("PlotterJob") : QStringLiteral("LaserJob"),
                  p.plotter ? tr("Plotter G-code") : tr("Laser G-code"), parent),
          m_objects(objects),
          m_parameters(p),
          m_file(file),
          m_done(std::move(done))
    { }

protected:
    // The G-code is made and written on a worker thread; the job ends on
    // the GUI thread.
    void run() override
    {
        // The worker carries this pointer along without using it. It is tested and followed on the
        // GUI thread, where the job lives, since the job may be gone by then.
        QPointer<EngraveJob> self(this);
        // Copies for the worker, so that it does not reach into the job's members while it runs.
        const QVector<EngravingObject> objects = m_objects;
        const EngravingParameters parameters = m_parameters;
        const QString file = m_file;
        QThreadPool::globalInstance()->start([self, objects, parameters, file]() {
            // Shared, so the result can travel in the second lambda without copying its lines.
            auto g = std::make_shared<EngravingGcode>(EngravingGcodeWriter::generate(objects, parameters));
            QString error = g->error;
            // A failed generation leaves the disk alone, and its error text is passed on as it is.
            if (g->ok) {
                QDir().mkpath(QFileInfo(file).absolutePath());
                EngravingGcodeWriter::write(*g, file, &error);
            }
            // The application object is the receiver, not the job: the call is queued to the GUI
            // thread and needs no living job to get there.
            QMetaObject::invokeMethod(
                qApp,
                [self, g, error]() {
                    // An abort does not interrupt the worker. It drops the result here, without
                    // callback or finish(), and the file may have been written by then.
                    if (!self || self->m_aborted)
                        return;
                    self->reportProgress(1.0);
                    const bool ok = g->ok && error.isEmpty();
                    // Called ahead of finish(), so the panel has recorded the file and sent its
                    // message before the job reports its end.
                    if (self->m_done)
                        self->m_done(*g, ok ? QString() : error);
                    self->finish(ok, error);
                },
                Qt::QueuedConnection);
        });
    }
    void abort() override { m_aborted = true; }

private:
    QVector<EngravingObject> m_objects;
    EngravingParameters m_parameters;
    QString m_file;
    std::function<void(const EngravingGcode &, const QString &)> m_done;
    bool m_aborted = false;
};

// The fallback replaces a missing value or one that is not a number. A stored 0 is a number and
// stays 0, hence the speed check in genLaserGcode().
int setting(QQmlPropertyMap *map, const char *key, int fallback)
{
    bool ok = false;
    const int v = map->value(QLatin1String(key)).toInt(&ok);
    return ok ? v : fallback;
}
} // namespace

// Serves the laser and the plotter alike. It checks the state, copies settings and objects, and
// queues a job. True means that the job was queued; success or failure of the writing follows
// later as a message.
bool CanvasPanelHost::genLaserGcode()
{
    if (!m_canvas || !m_jobs)
        return false;
    // A pending picture would have no result yet, or one that no longer matches its settings.
    if (processing()) {
        emit message(tr("A picture is still being processed: generate again when it is done"), true);
        return false;
    }
    EngravingParameters p;
    p.plotter = m_plotter;
    const char *prefix = m_plotter ? "plotter" : "laser";
    // Builds "plotterWorkSpeed" from "plotter" and "WorkSpeed". The temporary bytes live until the
    // setting() call that uses them has returned.
    auto key = [prefix](const char *name) { return QByteArray(prefix) + name; };
    p.powerRate = setting(m_settings, key("PowerRate"), 100);
    p.speedRate = setting(m_settings, key("SpeedRate"), 100);
    p.jogSpeed = setting(m_settings, key("JogSpeed"), 3000);
    p.workSpeed = setting(m_settings, key("WorkSpeed"), 1000);
    p.totalNum = setting(m_settings, key("TotalNum"), 1);
    if (m_plotter) {
        p.workDepth = setting(m_settings, "plotterWorkDepth", 0);
        p.travelHeight = setting(m_settings, "plotterTravelHeight", 5);
    }
    // Either value at 0 would leave no speed to engrave with, so both are tested under one
    // message.
    if (p.workSpeed <= 0 || p.speedRate <= 0) {
        emit message(tr("The work speed is 0: set a work speed first"), true);
        return false;
    }
    QVector<EngravingObject> objects;
    // The items belong to the GUI thread, so everything the job needs from them is read here and
    // copied.
    for (const QVariant &v : m_canvas->objects()) {
        const QVariantMap m = v.toMap();
        QObject *item = m.value(QStringLiteral("item")).value<QObject *>();
        EngravingObject o;
        o.kind = m.value(QStringLiteral("kind")).toInt();
        o.name = m.value(QStringLiteral("name")).toString();
        o.x = m.value(QStringLiteral("x")).toDouble();
        o.y = m.value(QStringLiteral("y")).toDouble();
        o.width = m.value(QStringLiteral("width")).toDouble();
        o.height = m.value(QStringLiteral("height")).toDouble();
        o.rotation = m.value(QStringLiteral("rotation")).toDouble();
        o.z = m.value(QStringLiteral("z")).toDouble();
        // An object without an item counts as hidden too. Hidden objects stay in the list, marked,
        // and do not count as something to engrave.
        o.hidden = !item || !item->property("visible").toBool();
        if (item && o.kind == EngravingObject::Text) {
            o.text = item->property("text").toString();
            o.fontFamily = item->property("fontfamily").toString();
            o.fontPointSize = item->property("fontsize").toDouble();
        }
        if (item && o.kind == EngravingObject::Image) {
            const QString k = QString::number(m.value(QStringLiteral("id")).toInt());
            o.density = item->property("densityValue").toDouble();
            // The worker's last result is what the user sees. If there is none, the original is
            // processed on the spot with the item's threshold and otherwise default settings.
            o.bitmap = m_pictures ? m_pictures->result(k) : QImage();
            if (o.bitmap.isNull()) {
                PictureSettings s;
                s.threshold = item->property("threshold").toInt();
                o.bitmap = EngravingPicture::process(
                    EngravingPicture::load(m_sources.value(k, item->property("imageurl").toString())), s);
            }
        }
        objects << o;
    }
    bool any = false;
    // One visible object is enough; a canvas with nothing but hidden ones is treated like an empty
    // one.
    for (const EngravingObject &o : objects)
        any = any || !o.hidden;
    if (!any) {
        emit message(tr("There is nothing to engrave: add a shape, a text or a picture"), true);
        return false;
    }
    // Only the name is fixed here; the job creates the folder when it writes.
    const QString file
        = QDir(m_outputDir)
              .filePath(QStringLiteral("%1_%2.gcode")
                            .arg(QLatin1String(prefix), QDateTime::currentDateTime().toString("yyyyMMdd_hhmmss")));
    // The job may outlast the panel, so the callback checks for it before touching anything.
    QPointer<CanvasPanelHost> self(this);
    m_jobs->enqueue(new EngraveJob(objects, p, file, [self, file](const EngravingGcode &g, const QString &error) {
        if (!self)
            return;
        if (!error.isEmpty()) {
            qWarning("%s: G-code not written: %s", self->m_plotter ? "plotter" : "laser", qPrintable(error));
            emit self->message(tr("No G-code written: %1").arg(error), true);
            return;
        }
        // Set on success alone, and before gcodeWritten, so a receiver of that signal already
        // finds the new file here; after a failure the previous one remains.
        self->m_lastFile = file;
        qInfo("%s: G-code written to %s, %d lines, extent %.2f x %.2f mm from (%.2f, %.2f)",
              self->m_plotter ? "plotter" : "laser", qPrintable(file), int(g.lines.size()), g.extent.width(),
              g.extent.height(), g.extent.left(), g.extent.top());
        emit self->message(tr("G-code written to %1: %2 lines, %3 x %4 mm")
                               .arg(file)
                               .arg(g.lines.size())
                               .arg(g.extent.width(), 0, 'f', 1)
                               .arg(g.extent.height(), 0, 'f', 1),
                           false);
        emit self->gcodeWritten(file);
    }));
    return true;
}

namespace {
// Both panels share one picture worker and one job queue and differ in their canvas and the
// plotter flag. The services object is their parent and deletes them.
void setUpCanvasPanels(HostServices &services)
{
    auto *pictures = services.contextObject<EngravingPictures>(QStringLiteral("hostEngravingPictures"));
    auto *laser = services.contextObject<CanvasController>(QStringLiteral("hostLaser"));
    auto *plotter = services.contextObject<CanvasController>(QStringLiteral("hostPlotter"));
    services.addContextObject(QStringLiteral("hostLaserPanel"),
                              new CanvasPanelHost(laser, pictures, services.jobs(), false, &services));
    services.addContextObject(QStringLiteral("hostPlotterPanel"),
                              new CanvasPanelHost(plotter, pictures, services.jobs(), true, &services));
}
} // namespace

// After the canvases and the picture worker (set-ups run in name order).
PLYVO_HOST_SERVICE(panelHosts, setUpCanvasPanels);

// SPDX-License-Identifier: MIT
#include "canvascontroller.h"

#include "hostservices.h"
#include "hostshell.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QUrl>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace {

// entry() indexes this table directly with a record's kind, so the order must follow the kind
// numbers. Numbers outside the range never reach it, because addDragRectObject() checks
// validKind() first and openImage() passes a fixed kind.
const char *const kindTypes[] = {"none", "rect", "ellipse", "image", "path", "text"};

// A plain range check: it relies on the object kinds being numbered without gaps from Rect to
// Text, so a new kind has to lie between them and needs an entry in kindTypes and kindLabel() too.
bool validKind(int kind)
{
    return kind >= CanvasController::Rect && kind <= CanvasController::Text;
}

QString kindLabel(int kind)
{
    switch (kind) {
    case CanvasController::Rect:
        return QStringLiteral("Rectangle");
    case CanvasController::Ellipse:
        return QStringLiteral("Ellipse");
    case CanvasController::Image:
        return QStringLiteral("Image");
    case CanvasController::Path:
        return QStringLiteral("Path");
    case CanvasController::Text:
        return QStringLiteral("Text");
    default:
        return QStringLiteral("Object");
    }
}

// The properties of each kind that the canvas does not show as geometry but
// that an object must get back when it is made again.
QStringList keptProperties(int kind)
{
    if (kind == CanvasController::Text)
        return {QStringLiteral("text"), QStringLiteral("fontfamily"), QStringLiteral("fontstyle"),
                QStringLiteral("fontsize"), QStringLiteral("threshold")};
    // The names are looked up on the scene's item as strings, so they have to be spelled exactly
    // as the item spells them, filpModelValue included. A name the item lacks is skipped by
    // watchItem() and snapshotProps() without a message.
    if (kind == CanvasController::Image)
        return {QStringLiteral("imageurl"),        QStringLiteral("imageName"),    QStringLiteral("imageW"),
                QStringLiteral("imageH"),          QStringLiteral("threshold"),    QStringLiteral("densityValue"),
                QStringLiteral("reverse"),         QStringLiteral("originalShow"), QStringLiteral("contrastValue"),
                QStringLiteral("brightnessValue"), QStringLiteral("whiteValue"),   QStringLiteral("filpModelValue")};
    return {};
}

bool isFiniteValue(double v)
{
    return std::isfinite(v);
}

// Calls a scene function by name with QVariant arguments and a QVariant result, the signature QML
// functions have. The count argc is passed separately because an invalid QVariant is also a legal
// argument. With no target, or when the call fails, the result is an invalid QVariant, which
// callers turn into a null object with value<QObject *>().
QVariant call(QObject *target, const char *method, const QVariant &a = QVariant(), const QVariant &b = QVariant(),
              int argc = 0)
{
    QVariant ret;
    if (!target)
        return ret;
    bool ok = false;
    if (argc == 0)
        ok = QMetaObject::invokeMethod(target, method, Q_RETURN_ARG(QVariant, ret));
    else if (argc == 1)
        ok = QMetaObject::invokeMethod(target, method, Q_RETURN_ARG(QVariant, ret), Q_ARG(QVariant, a));
    else
        ok = QMetaObject::invokeMethod(target, method, Q_RETURN_ARG(QVariant, ret), Q_ARG(QVariant, a),
                                       Q_ARG(QVariant, b));
    if (!ok)
        qWarning("canvas: %s has no function %s", target->metaObject()->className(), method);
    return ret;
}

} // namespace

// A size that is not above zero falls back to 100 mm. NaN does too, since its comparison with 0 is
// false.
CanvasController::CanvasController(const QString &canvasName, double widthMm, double heightMm, QObject *parent)
    : QObject(parent),
      m_name(canvasName),
      m_widthMm(widthMm > 0 ? widthMm : 100.0),
      m_heightMm(heightMm > 0 ? heightMm : 100.0)
{
    setObjectName(canvasName);
}

CanvasController::~CanvasController() = default;

// Moves all stored geometry by the same distance as the origin, so positions in mm stay what they
// were. If the origin goes from x 0 to x 10, an object at pixel 20 goes to 30 and is still 20
// pixels from the edge. The work area moves along, so the outside flags stay right and are not
// computed again.
void CanvasController::setOrigin(const QPointF &origin)
{
    if (!isFiniteValue(origin.x()) || !isFiniteValue(origin.y()) || origin == m_origin)
        return;
    // Everything is kept in content pixels: it moves with the grid.
    const QPointF delta = origin - m_origin;
    m_origin = origin;
    auto shift = [&delta](Geometry &g) {
        g.x += delta.x();
        g.y += delta.y();
    };
    for (Record &rec : m_records) {
        shift(rec.g);
        if (rec.item) {
            rec.item->setProperty("x", rec.g.x);
            rec.item->setProperty("y", rec.g.y);
        }
    }
    // The steps hold absolute pixels as well. Without this shift, an undo after the grid has moved
    // would put the object back relative to the old origin.
    for (Step &s : m_undo) {
        shift(s.before);
        shift(s.after);
    }
    for (Step &s : m_redo) {
        shift(s.before);
        shift(s.after);
    }
    emit originChanged();
}

QVariantList CanvasController::objects() const
{
    QVariantList list;
    for (const Record &rec : m_records) {
        if (!rec.deleted)
            list << entry(rec);
    }
    return list;
}

int CanvasController::objectCount() const
{
    return int(std::count_if(m_records.cbegin(), m_records.cend(), [](const Record &r) { return !r.deleted; }));
}

// The list follows the order of m_selected, not that of the records. A selected record that has no
// item at the moment is left out, so the list can be shorter than the selection.
QVariantList CanvasController::selectedObjects() const
{
    QVariantList list;
    for (int id : m_selected) {
        for (const Record &rec : m_records) {
            if (rec.id == id && rec.item)
                list << QVariant::fromValue<QObject *>(rec.item);
        }
    }
    return list;
}

// Null both for an empty selection and for several objects: a caller gets an object only when
// exactly one can be meant.
QObject *CanvasController::selectedObject() const
{
    const QVariantList list = selectedObjects();
    return list.size() == 1 ? list.first().value<QObject *>() : nullptr;
}

bool CanvasController::hasOutside() const
{
    return std::any_of(m_records.cbegin(), m_records.cend(), [](const Record &r) { return !r.deleted && r.outside; });
}

// The folder is listed by its resource path, which starts with ":/", but the results are "qrc:/"
// URLs. openImage() accepts that form and turns it back into a resource path.
QStringList CanvasController::samplePictures() const
{
    QStringList list;
    const QDir dir(QStringLiteral(":/host/data/pictures"));
    for (const QString &name :
         dir.entryList({QStringLiteral("*.png"), QStringLiteral("*.jpg")}, QDir::Files, QDir::Name))
        list << QStringLiteral("qrc:/host/data/pictures/") + name;
    return list;
}

// False means the size was refused and the old work area still holds. Setting the same size and
// machine again returns true without any signal. After a real change, changed() tests the objects
// once more, because an object that was inside may now stick out.
bool CanvasController::setWorkArea(double widthMm, double heightMm, const QString &machine)
{
    if (!isFiniteValue(widthMm) || !isFiniteValue(heightMm) || widthMm <= 0 || heightMm <= 0) {
        qWarning("%s: work area %g x %g mm refused, it stays %g x %g mm", qPrintable(m_name), widthMm, heightMm,
                 m_widthMm, m_heightMm);
        return false;
    }
    if (widthMm == m_widthMm && heightMm == m_heightMm && machine == m_machine)
        return true;
    m_widthMm = widthMm;
    m_heightMm = heightMm;
    m_machine = machine;
    qInfo("%s: work area %g x %g mm%s", qPrintable(m_name), widthMm, heightMm,
          machine.isEmpty() ? "" : qPrintable(QStringLiteral(" (%1)").arg(machine)));
    emit workAreaChanged();
    changed();
    return true;
}

// The first printer with this name wins. A catalogue that cannot be opened or parsed gives an
// empty array and ends in the warning below. A printer without width or depth yields 0 mm, which
// setWorkArea() refuses, so the result is false there too.
bool CanvasController::setMachine(const QString &name, const QString &catalogueFile)
{
    const QString fileName = catalogueFile.isEmpty() ? QStringLiteral(":/host/data/printers.json") : catalogueFile;
    QFile file(fileName);
    const QJsonDocument doc
        = file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()) : QJsonDocument();
    const QJsonArray printers = doc.array();
    for (const QJsonValue &v : printers) {
        const QJsonObject p = v.toObject();
        if (p.value(QStringLiteral("name")).toString() == name)
            return setWorkArea(p.value(QStringLiteral("width")).toDouble(), p.value(QStringLiteral("depth")).toDouble(),
                               name);
    }
    qWarning("%s: printer %s not found in %s", qPrintable(m_name), qPrintable(name), qPrintable(fileName));
    return false;
}

// Switches the controller to another canvas, or to none when scene is null. Records, undo and redo
// lists survive the switch. Only the links to items are dropped, and objects that are not deleted
// are made again on the new scene from their records.
void CanvasController::attachScene(QObject *scene)
{
    if (scene == m_scene)
        return;
    if (m_scene)
        disconnect(m_scene, nullptr, this, nullptr);
    m_scene = scene;
    m_selected.clear();
    // Objects of another scene are left to it: this one gets its own.
    for (Record &rec : m_records) {
        // ensureItem() returns an existing item as it is, so the old link has to go before new
        // items can be made. Clearing warned makes updateWarnings() tell the new item its colour
        // even if the outside flag has not changed.
        rec.item = nullptr;
        rec.warned = false;
    }
    if (m_scene) {
        connect(m_scene, &QObject::destroyed, this, &CanvasController::onSceneDestroyed);
        int shown = 0;
        // Deleted objects get no item here. If an undo brings one back later, showItem() makes its
        // item then.
        for (Record &rec : m_records) {
            if (!rec.deleted && ensureItem(rec))
                ++shown;
        }
        qInfo("%s: canvas shown with %d objects", qPrintable(m_name), shown);
    }
    emit sceneChanged();
    emit selectionChanged();
    changed();
}

// Only the selection is dropped. The records and the history stay, so that attachScene() can
// rebuild the objects on the next canvas.
void CanvasController::onSceneDestroyed()
{
    m_selected.clear();
    emit sceneChanged();
    emit selectionChanged();
}

// --- Records -----------------------------------------------------------------

CanvasController::Record *CanvasController::recordOf(QObject *obj)
{
    // The null check matters: records without an item hold a null link, so a search for null would
    // return the first of them as a match.
    if (!obj)
        return nullptr;
    for (Record &rec : m_records) {
        if (rec.item == obj)
            return &rec;
    }
    return nullptr;
}

const CanvasController::Record *CanvasController::recordOf(QObject *obj) const
{
    return const_cast<CanvasController *>(this)->recordOf(obj);
}

CanvasController::Record *CanvasController::recordById(int id)
{
    for (Record &rec : m_records) {
        if (rec.id == id)
            return &rec;
    }
    return nullptr;
}

// Turns an array from the scene into record ids in the same order. Objects without a record are
// dropped and an object listed twice counts once, so callers can go through the result without
// checking for repeats.
QVector<int> CanvasController::idsOf(const QVariant &array) const
{
    QVector<int> ids;
    const QVariantList list = array.toList();
    for (const QVariant &v : list) {
        if (const Record *rec = recordOf(v.value<QObject *>())) {
            if (!ids.contains(rec->id))
                ids << rec->id;
        }
    }
    return ids;
}

// Reads geometry and properties from the item, so the caller has to set them before this call. The
// reference points into m_records and must not be kept while further records are added.
CanvasController::Record &CanvasController::addRecord(QObject *obj, int kind)
{
    Record rec;
    rec.id = m_nextId++;
    rec.kind = kind;
    // Each kind counts for itself: the first rectangle and the first ellipse both get number 1.
    // Deleting an object does not free its number, so a name is not given twice until clear()
    // resets the counters.
    rec.name = QStringLiteral("%1 %2").arg(kindLabel(kind)).arg(++m_serials[kind]);
    rec.item = obj;
    rec.g = readGeometry(obj, kind);
    m_records << rec;
    Record &added = m_records.last();
    snapshotProps(added);
    watchItem(added);
    return added;
}

void CanvasController::watchItem(Record &rec)
{
    if (!rec.item)
        return;
    static const QMetaMethod slot = staticMetaObject.method(staticMetaObject.indexOfMethod("onItemPropertyChanged()"));
    const QMetaObject *meta = rec.item->metaObject();
    QStringList names = keptProperties(rec.kind);
    names << QStringLiteral("z");
    for (const QString &name : qAsConst(names)) {
        const int index = meta->indexOfProperty(name.toLatin1().constData());
        if (index < 0)
            continue;
        const QMetaProperty property = meta->property(index);
        if (property.hasNotifySignal())
            connect(rec.item, property.notifySignal(), this, slot, Qt::UniqueConnection);
    }
}

// One slot serves all watched items and finds the record through sender(), so it works only when
// called by a signal. It copies all kept properties, not just the one that changed.
void CanvasController::onItemPropertyChanged()
{
    if (Record *rec = recordOf(sender()))
        snapshotProps(*rec);
}

// Keeps a copy of what the item shows, because the item may be gone when ensureItem() needs these
// values. URLs are stored as strings. A property the item lacks leaves the earlier stored value
// alone.
void CanvasController::snapshotProps(Record &rec)
{
    if (!rec.item)
        return;
    for (const QString &name : keptProperties(rec.kind)) {
        const QVariant v = rec.item->property(name.toLatin1().constData());
        if (v.isValid())
            rec.props.insert(name, v.userType() == QMetaType::QUrl ? QVariant(v.toUrl().toString()) : v);
    }
    rec.z = rec.item->property("z").toDouble();
}

CanvasController::Geometry CanvasController::readGeometry(QObject *item, int kind) const
{
    Geometry g;
    if (!item)
        return g;
    g.x = item->property("x").toDouble();
    g.y = item->property("y").toDouble();
    g.w = item->property("width").toDouble();
    g.h = item->property("height").toDouble();
    g.r = item->property("rotation").toDouble();
    if (kind == Text)
        g.font = item->property("fontsize").toDouble();
    return g;
}

// The record is updated first and keeps the geometry even when there is no item. An undo without a
// canvas therefore still counts, and ensureItem() uses the new values later.
void CanvasController::applyGeometry(Record &rec, const Geometry &g)
{
    rec.g = g;
    QObject *item = rec.item;
    if (!item)
        return;
    item->setProperty("x", g.x);
    item->setProperty("y", g.y);
    if (rec.kind == Text) {
        // The box of a text follows its content: the font decides.
        if (g.font > 0)
            item->setProperty("fontsize", g.font);
    } else {
        item->setProperty("width", g.w);
        item->setProperty("height", g.h);
    }
    item->setProperty("rotation", g.r);
}

// Returns the item of a record and makes it through the scene's restoreObject when it is missing,
// from the stored properties, geometry and z. Null means there is no scene or the scene made
// nothing; the record itself is then unchanged and a later call can try again.
QObject *CanvasController::ensureItem(Record &rec)
{
    if (rec.item)
        return rec.item;
    if (!m_scene)
        return nullptr;
    QVariantMap props = rec.props;
    props.insert(QStringLiteral("x"), rec.g.x);
    props.insert(QStringLiteral("y"), rec.g.y);
    props.insert(QStringLiteral("rotation"), rec.g.r);
    props.insert(QStringLiteral("z"), rec.z);
    // A text takes the size of its content, with the font it has now.
    if (rec.kind != Text) {
        props.insert(QStringLiteral("width"), rec.g.w);
        props.insert(QStringLiteral("height"), rec.g.h);
    }
    QObject *item = call(m_scene, "restoreObject", rec.kind, props, 2).value<QObject *>();
    if (!item) {
        qWarning("%s: %s could not be made again", qPrintable(m_name), qPrintable(rec.name));
        return nullptr;
    }
    rec.item = item;
    // A new item has not been told whether it lies outside, so the next updateWarnings() has to
    // call it whatever the stored flag says.
    rec.warned = false;
    watchItem(rec);
    return item;
}

// Brings an object back for undo or redo. The deleted mark is cleared even when no item could be
// made, so attachScene() will create the item once there is a canvas.
void CanvasController::showItem(Record &rec)
{
    QObject *item = ensureItem(rec);
    if (item && m_scene)
        QMetaObject::invokeMethod(m_scene, "addRectObject", Q_ARG(QVariant, rec.name),
                                  Q_ARG(QVariant, QVariant::fromValue<QObject *>(item)));
    rec.deleted = false;
}

// Takes an object off the canvas but keeps its record, and leaves the link to the item in place,
// so that showItem() can bring the same object back.
void CanvasController::hideItem(Record &rec)
{
    if (rec.item && m_scene)
        QMetaObject::invokeMethod(m_scene, "deleteUndoObject",
                                  Q_ARG(QVariant, QVariant::fromValue<QObject *>(rec.item)));
    rec.deleted = true;
    m_selected.removeAll(rec.id);
}

// Records a new action. It makes the undone steps meaningless, since they started from another
// state, so the redo list is emptied. replay() moves its steps between the lists itself and must
// not come through here.
void CanvasController::push(const Step &step)
{
    m_undo << step;
    m_redo.clear();
    emit historyChanged();
}

// The warnings go first, so that whoever reads objects() or hasOutside() on objectsChanged sees
// the current outside flags.
void CanvasController::changed()
{
    updateWarnings();
    emit objectsChanged();
}

// --- Calls of the scene ------------------------------------------------------

void CanvasController::addDragRectObject(QObject *obj, int sharpType)
{
    // An object that already has a record is ignored, so reporting it twice gives neither a second
    // record nor a second undo step.
    if (!obj || recordOf(obj))
        return;
    if (!validKind(sharpType)) {
        qWarning("%s: object of unknown kind %d not added", qPrintable(m_name), sharpType);
        return;
    }
    Record &rec = addRecord(obj, sharpType);
    Step step;
    step.type = Step::Add;
    step.ids << rec.id;
    push(step);
    qInfo("%s: added %s: %s", qPrintable(m_name), qPrintable(rec.name), qPrintable(describe(rec.g)));
    changed();
}

// The object alone identifies the record; the name is not used. During a replay only the mark is
// set, as replay() sends the signals once at its end.
void CanvasController::addRedoRectObject(QObject *obj, const QVariant &sharpName)
{
    Q_UNUSED(sharpName)
    Record *rec = recordOf(obj);
    if (!rec)
        return;
    if (!m_replaying && rec->deleted)
        qInfo("%s: %s back on the canvas", qPrintable(m_name), qPrintable(rec->name));
    rec->deleted = false;
    if (!m_replaying)
        changed();
}

// An object without a record, or null, empties the selection. objectsChanged is sent as well
// because the entries of objects() carry a selected flag.
void CanvasController::setSelectObject(QObject *obj)
{
    const Record *rec = recordOf(obj);
    m_selected.clear();
    if (rec)
        m_selected << rec->id;
    qInfo("%s: selected %s", qPrintable(m_name), rec ? qPrintable(rec->name) : "nothing");
    emit selectionChanged();
    emit objectsChanged();
}

void CanvasController::setSelectMulObject(const QVariant &array)
{
    m_selected = idsOf(array);
    qInfo("%s: selected %s", qPrintable(m_name), m_selected.isEmpty() ? "nothing" : qPrintable(nameList(m_selected)));
    emit selectionChanged();
    emit objectsChanged();
}

void CanvasController::setClearSelectAllObject()
{
    if (m_selected.isEmpty())
        return;
    m_selected.clear();
    qInfo("%s: selection cleared", qPrintable(m_name));
    emit selectionChanged();
    emit objectsChanged();
}

// Called with the geometry before and after a gesture, in content pixels, and turns it into one
// undo step. The fonts are not among the arguments and are read from the text item instead.
void CanvasController::objectChanged(QObject *obj, double oldX, double oldY, double oldWidth, double oldHeight,
                                     double oldRotation, double newX, double newY, double newWidth, double newHeight,
                                     double newRotation)
{
    Record *rec = recordOf(obj);
    if (!rec || rec->deleted)
        return;
    // A text's font at the start of the gesture (the panels may have changed
    // it since the last gesture).
    const QVariant oldFont = rec->kind == Text ? obj->property("oldFontsize") : QVariant();
    Geometry before {oldX,      oldY,        oldWidth,
                     oldHeight, oldRotation, oldFont.isValid() ? oldFont.toDouble() : rec->g.font};
    Geometry after {newX,      newY,        newWidth,
                    newHeight, newRotation, rec->kind == Text ? obj->property("fontsize").toDouble() : 0};
    // This must come before the values are stored. With NaN, every comparison in outsideWorkArea()
    // is false, so a broken object would count as inside.
    for (double v : {oldX, oldY, oldWidth, oldHeight, oldRotation, newX, newY, newWidth, newHeight, newRotation}) {
        if (!isFiniteValue(v)) {
            qWarning("%s: change of %s with a value that is not a number ignored", qPrintable(m_name),
                     qPrintable(rec->name));
            return;
        }
    }
    // The record takes the new values even when the gesture changed nothing, since it may have
    // been behind the item. Only the undo step is skipped in that case.
    rec->g = after;
    if (before == after)
        return;
    Step step;
    step.type = Step::Change;
    step.ids << rec->id;
    step.before = before;
    step.after = after;
    push(step);
    // The order of the tests decides the word: dragging a left edge changes both x and width and
    // is reported as resized, and a change of angle outranks both.
    const char *what = before.r != after.r                                          ? "rotated"
        : (before.w != after.w || before.h != after.h || before.font != after.font) ? "resized"
                                                                                    : "moved";
    qInfo("%s: %s %s: %s", qPrintable(m_name), what, qPrintable(rec->name), qPrintable(describe(after)));
    changed();
}

void CanvasController::deleteObject(QObject *obj)
{
    Record *rec = recordOf(obj);
    if (!rec)
        return;
    // While undo or redo runs, a deletion reported by the scene is a result of that replay, so it
    // is marked but makes no new step.
    if (m_replaying) {
        rec->deleted = true;
        return;
    }
    if (rec->deleted)
        return;
    rec->deleted = true;
    m_selected.removeAll(rec->id);
    Step step;
    step.type = Step::Delete;
    step.ids << rec->id;
    push(step);
    qInfo("%s: deleted %s", qPrintable(m_name), qPrintable(rec->name));
    emit selectionChanged();
    changed();
}

// All objects go into a single step, so one undo brings the whole group back. Objects without a
// record or already deleted are left out, and if none remain there is no step.
void CanvasController::deleteMulObject(const QVariant &array)
{
    QVector<int> ids;
    for (int id : idsOf(array)) {
        Record *rec = recordById(id);
        if (rec && !rec->deleted) {
            rec->deleted = true;
            ids << id;
            m_selected.removeAll(id);
        }
    }
    if (ids.isEmpty())
        return;
    Step step;
    step.type = Step::Delete;
    step.ids = ids;
    push(step);
    qInfo("%s: deleted %s", qPrintable(m_name), qPrintable(nameList(ids)));
    emit selectionChanged();
    changed();
}

// The controller has no chooser of its own and asks for one by signal. With nobody connected the
// request would vanish silently, so the user gets a message instead.
void CanvasController::open()
{
    if (!isSignalConnected(QMetaMethod::fromSignal(&CanvasController::pictureChooserRequested))) {
        qWarning("%s: no picture chooser", qPrintable(m_name));
        emit message(tr("Pictures cannot be chosen here"), true);
        return;
    }
    qInfo("%s: choosing a picture", qPrintable(m_name));
    emit pictureChooserRequested();
}

// --- Host and panels ---------------------------------------------------------

bool CanvasController::openImage(const QString &path)
{
    QString local = path;
    // Cutting three characters turns "qrc:/a.png" into ":/a.png", the form that QFileInfo and
    // QImageReader open.
    if (path.startsWith(QLatin1String("qrc:")))
        local = path.mid(3);
    else if (path.startsWith(QLatin1String("file:")))
        local = QUrl(path).toLocalFile();
    const QFileInfo info(local);
    const QString shown = info.fileName().isEmpty() ? path : info.fileName();
    auto refuse = [&](const QString &text) {
        qWarning("%s: picture %s refused: %s", qPrintable(m_name), qPrintable(local), qPrintable(text));
        emit message(text, true);
        return false;
    };
    if (local.isEmpty() || !info.exists() || !info.isFile())
        return refuse(tr("The picture %1 cannot be found").arg(shown));
    if (info.size() == 0)
        return refuse(tr("The picture %1 is empty").arg(shown));
    QImageReader reader(local);
    reader.setAutoTransform(true);
    if (!reader.canRead())
        return refuse(tr("%1 is not a picture").arg(shown));
    // The size in the header is tested before decoding, so a huge picture is refused without its
    // memory being allocated. The 64-bit product is needed: 50000 x 50000 is 2,500,000,000, more
    // than an int holds. Some formats announce no size, hence the second test after reading.
    const QSize announced = reader.size();
    if (announced.isValid() && qint64(announced.width()) * announced.height() > MaxPicturePixels)
        return refuse(tr("The picture %1 is too large: %2 x %3 pixels (at most 100 megapixels)")
                          .arg(shown)
                          .arg(announced.width())
                          .arg(announced.height()));
    QImage image = reader.read();
    if (image.isNull())
        return refuse(tr("%1 is not a picture: %2").arg(shown, reader.errorString()));
    if (qint64(image.width()) * image.height() > MaxPicturePixels)
        return refuse(tr("The picture %1 is too large: %2 x %3 pixels (at most 100 megapixels)")
                          .arg(shown)
                          .arg(image.width())
                          .arg(image.height()));
    if (image.width() == 0 || image.height() == 0)
        return refuse(tr("The picture %1 is empty").arg(shown));
    if (!m_scene)
        return refuse(tr("There is no canvas for the picture %1").arg(shown));

    QString url;
    // A picture with a side above MaxPictureSide is shown through a smaller copy of the same
    // proportions. The copies lie in a temporary folder that is removed together with the
    // controller. The running number keeps a later picture from overwriting a file that is still
    // shown.
    if (image.width() > MaxPictureSide || image.height() > MaxPictureSide) {
        if (!m_copies)
            m_copies = std::make_unique<QTemporaryDir>();
        const QString copy = m_copies->isValid()
            ? m_copies->filePath(QStringLiteral("picture-%1.png").arg(++m_copySerial))
            : QString();
        const QImage small
            = image.scaled(MaxPictureSide, MaxPictureSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        if (copy.isEmpty() || !small.save(copy))
            return refuse(tr("The picture %1 cannot be prepared for the canvas").arg(shown));
        url = QUrl::fromLocalFile(copy).toString();
    } else if (local.startsWith(QLatin1Char(':'))) {
        url = QStringLiteral("qrc") + local;
    } else {
        url = QUrl::fromLocalFile(info.absoluteFilePath()).toString();
    }

    QObject *obj = call(m_scene, "createImageSharp").value<QObject *>();
    if (!obj)
        return refuse(tr("The canvas cannot show the picture %1").arg(shown));
    const double maxW = width() / 2;
    const double maxH = height() / 2;
    // Fits the picture into half the work area and centres it; small pictures are enlarged. With a
    // work area of 600 x 600 pixels, a picture of 1200 x 400 gets scale min(0.25, 0.75) = 0.25,
    // thus 300 x 100. It then lies 150 pixels right of the origin and 350 above it.
    const double scale = qMin(maxW / image.width(), maxH / image.height());
    const double w = image.width() * scale;
    const double h = image.height() * scale;
    obj->setProperty("imageurl", url);
    obj->setProperty("imageName", info.fileName());
    // The size of the original picture is passed, even when the URL points to a scaled copy.
    obj->setProperty("imageW", image.width());
    obj->setProperty("imageH", image.height());
    obj->setProperty("width", w);
    obj->setProperty("height", h);
    obj->setProperty("x", m_origin.x() + (width() - w) / 2);
    obj->setProperty("y", m_origin.y() - height() + (height() - h) / 2);

    // Comes after the properties are set, because addRecord() reads geometry and kept properties
    // from the item at once.
    Record &rec = addRecord(obj, Image);
    Step step;
    step.type = Step::Add;
    step.ids << rec.id;
    push(step);
    m_selected = {rec.id};
    qInfo("%s: added %s (%s, %d x %d px): %s", qPrintable(m_name), qPrintable(rec.name), qPrintable(info.fileName()),
          image.width(), image.height(), qPrintable(describe(rec.g)));
    emit selectionChanged();
    changed();
    return true;
}

bool CanvasController::undo()
{
    return replay(false);
}

bool CanvasController::redo()
{
    return replay(true);
}

// Undo takes the last step of the undo list back, redo does it again; the
// step then moves to the other list.
bool CanvasController::replay(bool forward)
{
    QVector<Step> &from = forward ? m_redo : m_undo;
    QVector<Step> &to = forward ? m_undo : m_redo;
    if (from.isEmpty())
        return false;
    const Step step = from.takeLast();
    // The scene may call deleteObject() or addRedoRectObject() while it carries out the step. The
    // flag makes them only mark the record. Otherwise undoing an addition would push a deletion as
    // a new step, and push() would empty the redo list.
    m_replaying = true;
    for (int id : step.ids) {
        Record *rec = recordById(id);
        if (!rec)
            continue;
        if (step.type == Step::Add)
            forward ? showItem(*rec) : hideItem(*rec);
        else if (step.type == Step::Delete)
            forward ? hideItem(*rec) : showItem(*rec);
        else
            applyGeometry(*rec, forward ? step.after : step.before);
    }
    m_replaying = false;
    to << step;
    const char *what = step.type == Step::Add ? "addition of" : step.type == Step::Delete ? "deletion of" : "change of";
    qInfo("%s: %s %s %s", qPrintable(m_name), forward ? "redone" : "undone", what, qPrintable(nameList(step.ids)));
    emit historyChanged();
    emit selectionChanged();
    changed();
    return true;
}

// Looks at the focus item of the window that holds the scene, so a text field in a panel beside
// the canvas counts too. Without a scene or a window nothing is being edited.
bool CanvasController::textBeingEdited() const
{
    const auto *item = qobject_cast<QQuickItem *>(m_scene.data());
    const QQuickWindow *window = item ? item->window() : nullptr;
    const QQuickItem *focus = window ? window->activeFocusItem() : nullptr;
    return focus && (focus->inherits("QQuickTextInput") || focus->inherits("QQuickTextEdit"));
}

// Returns true when the key is used up. While a text is edited all keys are left to the text
// field, so Ctrl+Z and Delete act on the text and not on the objects.
bool CanvasController::handleKey(int key, int modifiers)
{
    if (textBeingEdited())
        return false;
    // Keeps only the four modifiers that matter, so that an extra bit such as the keypad modifier
    // does not spoil the exact comparisons below.
    const int mods = modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    // The key counts as handled even when there is nothing to undo; undo() still runs first.
    if (key == Qt::Key_Z && mods == Qt::ControlModifier)
        return undo() || true;
    if ((key == Qt::Key_Y && mods == Qt::ControlModifier)
        || (key == Qt::Key_Z && mods == (Qt::ControlModifier | Qt::ShiftModifier)))
        return redo() || true;
    if (key == Qt::Key_Delete && mods == 0) {
        if (m_scene)
            QMetaObject::invokeMethod(m_scene, "deleteSelectObject");
        return true;
    }
    return false;
}

// Takes mm measured from the lower left corner of the work area with y upwards, the same system as
// entry(). Returns false for an unknown or deleted object or refused values, and true without an
// undo step when nothing changes. For a text the size arguments are ignored, since its font
// decides the box.
bool CanvasController::setObjectGeometry(QObject *obj, double xMm, double yMm, double widthMm, double heightMm,
                                         double rotation)
{
    Record *rec = recordOf(obj);
    if (!rec || rec->deleted)
        return false;
    if (!isFiniteValue(xMm) || !isFiniteValue(yMm) || !isFiniteValue(widthMm) || !isFiniteValue(heightMm)
        || !isFiniteValue(rotation) || (rec->kind != Text && (widthMm <= 0 || heightMm <= 0))) {
        qWarning("%s: geometry %g, %g, %g x %g mm, %g° of %s refused", qPrintable(m_name), xMm, yMm, widthMm, heightMm,
                 rotation, qPrintable(rec->name));
        return false;
    }
    const Geometry before = readGeometry(obj, rec->kind);
    Geometry after = before;
    if (rec->kind != Text) {
        after.w = widthMm * PixelsPerMm;
        after.h = heightMm * PixelsPerMm;
    }
    after.x = m_origin.x() + xMm * PixelsPerMm;
    // The item's y is its top edge and grows downwards, so the height is subtracted too. At 2
    // pixels per mm, for example, with the origin at y 500, y 10 mm and height 20 mm give 500 - 20
    // - 40 = 440. The height must therefore be set first.
    after.y = m_origin.y() - yMm * PixelsPerMm - after.h;
    after.r = rotation;
    if (after == before)
        return true;
    applyGeometry(*rec, after);
    Step step;
    step.type = Step::Change;
    step.ids << rec->id;
    step.before = before;
    step.after = after;
    push(step);
    qInfo("%s: set %s: %s", qPrintable(m_name), qPrintable(rec->name), qPrintable(describe(after)));
    changed();
    return true;
}

QVariantMap CanvasController::objectInfo(QObject *obj) const
{
    const Record *rec = recordOf(obj);
    return rec ? entry(*rec) : QVariantMap();
}

// Turns the four corners about the centre of the box and tests each against the work area, which
// reaches up and right from the origin. A 100 x 100 square flush with the left edge is inside, but
// turned by 45° its corner lies 70.7 from the centre and sticks out by 20.7.
bool CanvasController::outsideWorkArea(const Geometry &g) const
{
    // Allows for rounding, so that an object lying exactly on the edge does not count as outside.
    const double eps = 1e-6;
    const double cx = g.x + g.w / 2;
    const double cy = g.y + g.h / 2;
    const double a = qDegreesToRadians(g.r);
    const double c = std::cos(a);
    const double s = std::sin(a);
    const double left = m_origin.x();
    const double right = m_origin.x() + width();
    const double top = m_origin.y() - height();
    const double bottom = m_origin.y();
    for (const QPointF &corner : {QPointF(-g.w / 2, -g.h / 2), QPointF(g.w / 2, -g.h / 2), QPointF(g.w / 2, g.h / 2),
                                  QPointF(-g.w / 2, g.h / 2)}) {
        // Clockwise on the screen, y down.
        const double px = cx + corner.x() * c - corner.y() * s;
        const double py = cy + corner.x() * s + corner.y() * c;
        if (px < left - eps || px > right + eps || py < top - eps || py > bottom + eps)
            return true;
    }
    return false;
}

// Calls an item only when its state changes or it has not been told yet. The flag is stored for
// objects without an item too, so hasOutside() also works with no canvas attached.
void CanvasController::updateWarnings()
{
    for (Record &rec : m_records) {
        if (rec.deleted)
            continue;
        const bool out = outsideWorkArea(rec.g);
        if (rec.item && (!rec.warned || out != rec.outside)) {
            QMetaObject::invokeMethod(rec.item, "showWarningColor", Q_ARG(QVariant, out));
            rec.warned = true;
        }
        rec.outside = out;
    }
}

// Records and steps have to go together, because steps name their objects by id. The name counters
// start again at 1, while m_nextId runs on, so ids from before are not given out again.
void CanvasController::clear()
{
    m_records.clear();
    m_selected.clear();
    m_undo.clear();
    m_redo.clear();
    m_serials.clear();
    emit historyChanged();
    emit selectionChanged();
    emit objectsChanged();
}

// Converts pixels back to mm, the reverse of setObjectGeometry(): y is the distance from the lower
// edge of the work area to the lower edge of the unrotated box. With the numbers used there, (500
// - 440 - 40) / 2 gives 10 mm again.
QVariantMap CanvasController::entry(const Record &rec) const
{
    return {{QStringLiteral("id"), rec.id},
            {QStringLiteral("kind"), rec.kind},
            {QStringLiteral("type"), QString::fromLatin1(kindTypes[rec.kind])},
            {QStringLiteral("name"), rec.name},
            {QStringLiteral("z"), rec.z},
            {QStringLiteral("x"), (rec.g.x - m_origin.x()) / PixelsPerMm},
            {QStringLiteral("y"), (m_origin.y() - rec.g.y - rec.g.h) / PixelsPerMm},
            {QStringLiteral("width"), rec.g.w / PixelsPerMm},
            {QStringLiteral("height"), rec.g.h / PixelsPerMm},
            {QStringLiteral("rotation"), rec.g.r},
            {QStringLiteral("selected"), m_selected.contains(rec.id)},
            {QStringLiteral("outside"), rec.outside},
            {QStringLiteral("item"), QVariant::fromValue<QObject *>(rec.item)}};
}

QString CanvasController::describe(const Geometry &g) const
{
    return QStringLiteral("x %1 mm, y %2 mm, %3 x %4 mm, %5°")
        .arg((g.x - m_origin.x()) / PixelsPerMm, 0, 'f', 2)
        .arg((m_origin.y() - g.y - g.h) / PixelsPerMm, 0, 'f', 2)
        .arg(g.w / PixelsPerMm, 0, 'f', 2)
        .arg(g.h / PixelsPerMm, 0, 'f', 2)
        .arg(g.r, 0, 'f', 1);
}

// Deleted objects are still named, as their records remain; the messages about deletions depend on
// that.
QString CanvasController::nameList(const QVector<int> &ids)
{
    QStringList names;
    for (int id : ids) {
        if (const Record *rec = recordById(id))
            names << rec->name;
    }
    return names.join(QStringLiteral(", "));
}

namespace {

// The laser canvas takes the first laser printer of the catalogue; the
// plotter's work area is 220 mm square.
void setUpCanvases(HostServices &services)
{
    // The 300 x 300 mm are a fallback. They stay when the catalogue cannot be read, lists no
    // laser, or gives a size that setWorkArea() refuses.
    auto *laser = new CanvasController(QStringLiteral("laser"), 300, 300, &services);
    QFile file(QStringLiteral(":/host/data/printers.json"));
    if (file.open(QIODevice::ReadOnly)) {
        const QJsonArray printers = QJsonDocument::fromJson(file.readAll()).array();
        for (const QJsonValue &v : printers) {
            if (v.toObject().value(QStringLiteral("type")).toString() == QLatin1String("Laser")) {
                laser->setMachine(v.toObject().value(QStringLiteral("name")).toString());
                break;
            }
        }
    }
    auto *plotter = new CanvasController(QStringLiteral("plotter"), 220, 220, &services);
    for (CanvasController *c : {laser, plotter}) {
        // The shell is asked for at each message, not once at set-up, so it may appear later. A
        // message sent while there is none is dropped.
        QObject::connect(c, &CanvasController::message, &services, [&services](const QString &text, bool warning) {
            if (HostShell *shell = services.shell())
                shell->notify(text, warning);
        });
    }
    services.addContextObject(QStringLiteral("hostLaser"), laser);
    services.addContextObject(QStringLiteral("hostPlotter"), plotter);
}

} // namespace

PLYVO_HOST_SERVICE(canvas, setUpCanvases);

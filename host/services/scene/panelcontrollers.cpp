// SPDX-License-Identifier: MIT
#include "panelcontrollers.h"

#include "hostservices.h"
#include "hostshell.h"
#include "machineservice.h"
#include "scenemodel.h"
#include "slicerservice.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QModelIndex>
#include <QTimer>

#include <memory>

namespace {
// Builds both controllers as children of the services object, so they are destroyed with it, and
// publishes them under the names QML uses. The printers are looked up as a context object, so that
// object has to be registered before this runs.
void setUp(HostServices &services)
{
    auto *loader = new LoaderControl(services.scene(), services.shell(), &services);
    auto *slice = new SliceControl(services.scene(), services.slicer(), services.shell(), &services);
    slice->setMachines(services.contextObject<MachineService>(QStringLiteral("hostMachines")));
    services.addContextObject(QStringLiteral("hostLoader"), loader);
    services.addContextObject(QStringLiteral("hostSliceControl"), slice);
}

// The model list hands over its selected model indexes (a list of them);
// rows as numbers are taken too.
QVariantList rowNumbers(const QVariant &rows)
{
    QVariantList values;
    // A typed index list is unpacked into single variants first. The loop below can then treat it
    // like a script array, which may hold indexes or plain numbers.
    if (rows.userType() == qMetaTypeId<QModelIndexList>()) {
        const QModelIndexList list = rows.value<QModelIndexList>();
        for (const QModelIndex &index : list)
            values << QVariant::fromValue(index);
    } else {
        values = rows.toList();
    }
    QVariantList numbers;
    for (const QVariant &r : qAsConst(values)) {
        if (r.userType() == qMetaTypeId<QModelIndex>()) {
            const QModelIndex index = r.value<QModelIndex>();
            // Invalid indexes are dropped and a row is taken once, even if several of its cells
            // are selected: indexes in rows 2, 2 and 5 give 2, 5.
            if (index.isValid() && !numbers.contains(index.row()))
                numbers << index.row();
        } else {
            // Values that are not indexes pass through as they came, repeats included: 3, 3 stays
            // 3, 3.
            numbers << r;
        }
    }
    return numbers;
}

QStringList rowsText(const QVariantList &rows)
{
    QStringList list;
    for (const QVariant &r : rows)
        list << r.toString();
    return list;
}
} // namespace

// After "machines": the slice checks need the printers.
PLYVO_HOST_SERVICE(panelcontrollers, setUp);

LoaderControl::LoaderControl(SceneModel *scene, HostShell *shell, QObject *parent)
    : QObject(parent), m_scene(scene), m_shell(shell)
{ }

void LoaderControl::add()
{
    qInfo("model list: import");
    m_scene->addModel(QStringLiteral("cube"));
}

void LoaderControl::remove(const QVariant &indexs)
{
    // The indexes become plain numbers before the scene changes, since a QModelIndex must not be
    // used once rows have been removed.
    const QVariantList rows = rowNumbers(indexs);
    qInfo("model list: delete rows %s", qPrintable(rowsText(rows).join(QLatin1Char(','))));
    m_scene->removeRows(rows);
}

void LoaderControl::selects(const QVariant &indexs)
{
    m_scene->selectRows(rowNumbers(indexs));
}

void LoaderControl::layoutAll()
{
    qInfo("model list: arrange %d models", m_scene->modelCount());
    m_shell->notify(tr("%1 models arranged on the plate").arg(m_scene->modelCount()));
}

void LoaderControl::gotoSupportTab()
{
    qInfo("model list: support tools");
    emit supportToolsRequested();
}

void LoaderControl::writeReg(bool ask)
{
    // An unchanged value ends here, so the log line and the signal appear only on a real switch.
    if (ask == m_ask)
        return;
    m_ask = ask;
    qInfo("deletions %s", ask ? "are confirmed" : "are no longer confirmed");
    emit askBeforeDeleteChanged();
}

SliceControl::SliceControl(SceneModel *scene, SlicerService *slicer, HostShell *shell, QObject *parent)
    : QObject(parent), m_scene(scene), m_slicer(slicer), m_shell(shell)
{
    // A slice can end in three ways, and each must free the button; without one of these
    // connections it would stay blocked after that ending.
    connect(m_slicer, &SlicerService::resultChanged, this, &SliceControl::sliceButtonFree);
    connect(m_slicer, &SlicerService::sliceFailed, this, &SliceControl::sliceButtonFree);
    connect(m_slicer, &SlicerService::sliceCancelled, this, &SliceControl::sliceButtonFree);
}

bool SliceControl::outPlatform() const
{
    // Without a chosen printer there is no volume to compare with, so slicing is not held back.
    if (!m_machines || m_machines->currentName().isEmpty())
        return false;
    const double width = m_machines->volume(QStringLiteral("width"));
    const double depth = m_machines->volume(QStringLiteral("depth"));
    const double height = m_machines->volume(QStringLiteral("height"));
    for (const SceneModel::Model &m : m_scene->models()) {
        // A dimension of 0 or less is not checked. The one size value is compared with both width
        // and depth: at 220 x 200, a model of size 210 fits the width but exceeds the depth, so
        // the answer is true. Only dimensions count here, not the position on the plate.
        if ((width > 0 && m.size > width) || (depth > 0 && m.size > depth) || (height > 0 && m.height > height)) {
            qInfo("slice: %s lies outside the build volume of %s", qPrintable(m.name),
                  qPrintable(m_machines->currentName()));
            return true;
        }
    }
    return false;
}

QVariant SliceControl::sliceMainOp(const QString &op)
{
    if (op == QLatin1String("detectFDMsupports")) {
        // The simulated scene has no support structures of its own.
        return 0;
    }
    if (op == QLatin1String("setBottomForDLP")) {
        qInfo("slice: model bottoms prepared");
        return QVariant();
    }
    // Every operation not answered above goes on to the slicer, so its own names need no entry
    // here.
    m_slicer->sliceMainOp(op);
    // An empty variant reaches QML as undefined; only "detectFDMsupports" yields a value.
    return QVariant();
}

void SliceControl::uploadModelBtnClick()
{
    if (m_scene->modelCount() == 0) {
        m_shell->notify(tr("There is no model to upload"), true);
        return;
    }
    QJsonArray list;
    const QStringList names {QStringLiteral("Art"),       QStringLiteral("Fashion"), QStringLiteral("Gadgets"),
                             QStringLiteral("Hobby"),     QStringLiteral("Household"), QStringLiteral("Learning"),
                             QStringLiteral("Miniatures"), QStringLiteral("Tools")};
    // Ids count from 1, so "Art" is 1 and "Tools" is 8. The shorter list for local files repeats
    // these two ids and must stay in step.
    for (int i = 0; i < names.size(); ++i)
        list.append(QJsonObject {{QStringLiteral("id"), i + 1}, {QStringLiteral("name"), names.at(i)}});
    const QJsonObject doc {{QStringLiteral("code"), 0},
                           {QStringLiteral("result"), QJsonObject {{QStringLiteral("list"), list}}}};
    emit uploadDialogRequested(QString::fromUtf8(QJsonDocument(doc).toJson(QJsonDocument::Compact)), false);
}

void SliceControl::uploadModelLocalFileBtnClick()
{
    // The scene is not asked for models, so this path also works with an empty plate.
    QJsonArray list;
    list.append(QJsonObject {{QStringLiteral("id"), 1}, {QStringLiteral("name"), QStringLiteral("Art")}});
    list.append(QJsonObject {{QStringLiteral("id"), 8}, {QStringLiteral("name"), QStringLiteral("Tools")}});
    const QJsonObject doc {{QStringLiteral("code"), 0},
                           {QStringLiteral("result"), QJsonObject {{QStringLiteral("list"), list}}}};
    emit uploadDialogRequested(QString::fromUtf8(QJsonDocument(doc).toJson(QJsonDocument::Compact)), true);
}

void SliceControl::uploadModelToAliyun(const QVariant &categoryId, const QVariant &groupName,
                                       const QVariant &groupDesc, const QVariant &isShare,
                                       const QVariant &isOriginal, const QVariant &modelType,
                                       const QVariant &license, const QVariant &isCombine)
{
    Q_UNUSED(groupDesc)
    qInfo("upload: group \"%s\" in category %s (shared %d, original %d, colour %s, licence \"%s\", combine %s)",
          qPrintable(groupName.toString()), qPrintable(categoryId.toString()), isShare.toBool(),
          isOriginal.toBool(), qPrintable(modelType.toString()), qPrintable(license.toString()),
          qPrintable(isCombine.toString()));
    // The simulated cloud takes about two seconds.
    auto *timer = new QTimer(this);
    // The counter must outlive this function, so the lambda shares its ownership. Each upload has
    // its own counter and timer; two running at once report through the same signals.
    auto progress = std::make_shared<int>(0);
    connect(timer, &QTimer::timeout, this, [this, timer, progress] {
        *progress += 10;
        // Ten ticks of 200 ms report 10, 20 and so on up to 100.
        emit uploadProgress(qMin(*progress, 100));
        if (*progress >= 100) {
            // The timer is still emitting its signal, so it is deleted later from the event loop
            // and not inside its own slot.
            timer->deleteLater();
            emit uploadFinished();
        }
    });
    timer->start(200);
}

void SliceControl::viewMyModel(const QString &page)
{
    qInfo("upload: my models (%s)", qPrintable(page));
    emit myModelsRequested(page);
    m_shell->notify(tr("Your models are shown in the user centre"));
}

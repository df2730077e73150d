// SPDX-License-Identifier: MIT
#include "modeledit.h"

#include "hostservices.h"
#include "hostshell.h"
#include "languageswitch.h"
#include "scenemodel.h"
#include "slicerservice.h"

#include <QtMath>

namespace {
// Links the editing panels and the tool bar to the scene model. An edit is logged with record(),
// checked, and handed to SceneModel, which holds the models' values; the getters read them back
// from its primary model. Changes return through SceneModel::changed, which the base class passes
// on to sceneChanged() unless the object is locked. A HostTool pairs a tool bar entry with its
// popup and editing object, and ToolListModel lists the tools for the views. setUpModelEditing()
// creates all of them, publishes them as context objects and ties running a tool to the cutting
// plane.
QVariantMap vectorValue(const QVector3D &v)
{
    return {{QStringLiteral("x"), double(v.x())},
            {QStringLiteral("y"), double(v.y())},
            {QStringLiteral("z"), double(v.z())}};
}

bool finiteVector(const QVector3D &v)
{
    return qIsFinite(v.x()) && qIsFinite(v.y()) && qIsFinite(v.z());
}

double numberOf(const QVariant &value, bool *ok)
{
    const double v = value.toString().trimmed().toDouble(ok);
    if (*ok && !qIsFinite(v))
        *ok = false;
    return v;
}
} // namespace

// ---- EditObject -------------------------------------------------------------

EditObject::EditObject(SceneModel *scene, HostShell *shell, QObject *parent)
    : QObject(parent), m_scene(scene), m_shell(shell)
{
    // The lock holds back sceneChanged() only, so a panel's values are not refreshed in the middle
    // of an edit. messageChanged() still goes out, because the selection may have changed.
    connect(m_scene, &SceneModel::changed, this, [this] {
        emit messageChanged();
        if (!m_locked)
            sceneChanged();
    });
}

// True while at least one model is selected. messageChanged() follows each change of the scene,
// even when this value stays the same.
bool EditObject::message() const
{
    return m_scene->selectedCount() > 0;
}

void EditObject::setLocked(bool locked)
{
    // Logged before the flag changes, so the entry carries the old state: locking an unlocked
    // object writes value true with locked false. Releasing the lock does not replay scene changes
    // that came in the meantime.
    record(QStringLiteral("lock"), locked);
    if (locked == m_locked)
        return;
    m_locked = locked;
    emit lockedChanged();
}

void EditObject::record(const QString &member, const QVariant &value)
{
    // Entries stay in call order. The setters record before they check a value, so refused and
    // repeated writes are listed too.
    m_writes << QVariantMap {
        {QStringLiteral("member"), member}, {QStringLiteral("value"), value}, {QStringLiteral("locked"), m_locked}};
}

// ---- move -------------------------------------------------------------------

QVector3D HostMove::position() const
{
    const SceneModel::Model *m = m_scene->primaryModel();
    // The model is looked up anew at each read, and without one the position is (0, 0, 0).
    return m ? m->position : QVector3D();
}

void HostMove::setPosition(const QVector3D &position)
{
    record(QStringLiteral("position"), vectorValue(position));
    if (!finiteVector(position)) {
        qWarning("move: position refused (not a number)");
        return;
    }
    // No signal is sent from here: positionChanged() comes only from sceneChanged(), so it follows
    // the scene's own changed() and waits while the object is locked.
    m_scene->setSelectionPosition(position);
}

void HostMove::center()
{
    record(QStringLiteral("center"), QVariant());
    m_scene->centerSelection();
}

void HostMove::bottom()
{
    record(QStringLiteral("bottom"), QVariant());
    m_scene->dropSelectionToBed();
}

void HostMove::reset()
{
    record(QStringLiteral("reset"), QVariant());
    m_scene->resetSelectionPosition();
}

void HostMove::sceneChanged()
{
    emit positionChanged();
}

// ---- rotate -----------------------------------------------------------------

QVector3D HostRotate::rotate() const
{
    const SceneModel::Model *m = m_scene->primaryModel();
    return m ? m->rotation : QVector3D();
}

void HostRotate::setRotate(const QVector3D &rotate)
{
    record(QStringLiteral("rotate"), vectorValue(rotate));
    // One component that is infinite or NaN refuses all three angles, so the selection is not
    // turned by the remaining ones.
    if (!finiteVector(rotate)) {
        qWarning("rotate: angles refused (not a number)");
        return;
    }
    m_scene->setSelectionRotation(rotate);
}

void HostRotate::startRotate()
{
    record(QStringLiteral("startRotate"), QVariant());
}

void HostRotate::reset()
{
    record(QStringLiteral("reset"), QVariant());
    m_scene->resetSelectionRotation();
}

void HostRotate::sceneChanged()
{
    emit rotateChanged();
}

// ---- scale ------------------------------------------------------------------

QVector3D HostScale::scale() const
{
    const SceneModel::Model *m = m_scene->primaryModel();
    // Without a model the factors read as 1, the neutral scale, and not as 0.
    return m ? m->scale : QVector3D(1, 1, 1);
}

void HostScale::setScale(const QVector3D &scale)
{
    record(QStringLiteral("scale"), vectorValue(scale));
    m_scene->setSelectionScale(scale);
}

QVector3D HostScale::size() const
{
    const SceneModel::Model *m = m_scene->primaryModel();
    return m ? m->scaledSize() : QVector3D();
}

void HostScale::setSize(const QVector3D &size)
{
    record(QStringLiteral("size"), vectorValue(size));
    const SceneModel::Model *m = m_scene->primaryModel();
    if (!m)
        return;
    // A length becomes the factor of its axis; an axis without unscaled
    // size keeps its factor.
    const QVector3D org = m->unscaledSize();
    // Starts from the present factors, so an axis whose new length is zero, negative or not finite
    // stays as it is. With an unscaled size of 20 x 10 x 5 and factors of 1, a size of (40, 10, 0)
    // gives (2, 1, 1).
    QVector3D factor = m->scale;
    for (int axis = 0; axis < 3; ++axis) {
        if (org[axis] > 0 && qIsFinite(size[axis]) && size[axis] > 0)
            factor[axis] = size[axis] / org[axis];
    }
    // The factors are worked out from the primary model alone and then given to the selection as
    // factors, not as lengths.
    m_scene->setSelectionScale(factor);
}

QVector3D HostScale::orgSize() const
{
    const SceneModel::Model *m = m_scene->primaryModel();
    return m ? m->unscaledSize() : QVector3D();
}

// Stores the flag and tells the views. Neither setScale() nor setSize() reads it; they take the
// three axes as they are given.
void HostScale::setUniformCheck(bool uniform)
{
    record(QStringLiteral("uniformCheck"), uniform);
    if (uniform == m_uniform)
        return;
    m_uniform = uniform;
    emit uniformCheckChanged();
}

void HostScale::sceneChanged()
{
    emit scaleChanged();
}

// ---- mirror -----------------------------------------------------------------

void HostMirror::mirrorX()
{
    record(QStringLiteral("mirrorX"), QVariant());
    // The axis is passed as an index: 0 for x here, 1 for y and 2 for z in the next two methods.
    m_scene->mirrorSelection(0);
}
void HostMirror::mirrorY()
{
    record(QStringLiteral("mirrorY"), QVariant());
    m_scene->mirrorSelection(1);
}
void HostMirror::mirrorZ()
{
    record(QStringLiteral("mirrorZ"), QVariant());
    m_scene->mirrorSelection(2);
}
void HostMirror::reset()
{
    record(QStringLiteral("reset"), QVariant());
    m_scene->resetSelectionMirror();
}

// ---- clone ------------------------------------------------------------------

bool HostClone::isSelect() const
{
    return m_scene->selectedCount() > 0;
}

void HostClone::clone(const QVariant &count)
{
    record(QStringLiteral("clone"), count);
    bool ok = false;
    // Read as text, so "3", " 3 " and the number 3.0 all give 3, while "2.5" or an empty field
    // fails. The count is tested before the selection, so a bad count is what the user hears about
    // first.
    const int n = count.toString().trimmed().toInt(&ok);
    if (!ok || n < 1 || n > 9) {
        m_shell->notify(tr("Clone count \"%1\" is not 1 to 9: nothing cloned").arg(count.toString()), true);
        return;
    }
    if (!isSelect()) {
        // open() shows the warning that no model is selected and adds its own log entry after the
        // one for the clone.
        open();
        return;
    }
    m_scene->clone(n);
}

void HostClone::open()
{
    record(QStringLiteral("open"), QVariant());
    m_shell->notify(tr("No model is selected"), true);
}

// ---- split ------------------------------------------------------------------

QVector3D HostSplit::defauletPos() const
{
    const SceneModel::Model *m = m_scene->primaryModel();
    if (!m)
        return QVector3D();
    // x and y are raised to 0 when negative, and z is half the scaled height above the model's
    // position. A model at (-5, 20, 0) that is 30 high gives (0, 20, 15).
    return QVector3D(qMax(0.f, m->position.x()), qMax(0.f, m->position.y()), m->position.z() + m->scaledSize().z() / 2);
}

void HostSplit::setPosition(const QVector3D &position)
{
    record(QStringLiteral("position"), vectorValue(position));
    // An equal value ends here without a signal, so a view that writes back what it has just read
    // does not start a loop.
    if (!finiteVector(position) || position == m_position)
        return;
    m_position = position;
    // The plane moves in the scene even while locked; the lock only withholds the signal to the
    // panel.
    showPlane();
    if (!m_locked)
        emit onPositionChanged();
}

void HostSplit::setDir(const QVector3D &dir)
{
    record(QStringLiteral("dir"), vectorValue(dir));
    if (!finiteVector(dir) || dir == m_dir)
        return;
    m_dir = dir;
    showPlane();
    if (!m_locked)
        emit onRotateAngleChanged();
}

// Puts the plane back to the default for the present primary model. Unlike the setters, it sends
// both signals whatever the lock and the old values are, so the panel's fields are refreshed in
// any case.
void HostSplit::undo()
{
    record(QStringLiteral("undo"), QVariant());
    m_position = defauletPos();
    m_dir = QVector3D();
    showPlane();
    emit onPositionChanged();
    emit onRotateAngleChanged();
}

void HostSplit::split()
{
    record(QStringLiteral("split"), QVariant());
    if (m_scene->selectedCount() == 0) {
        m_shell->notify(tr("No model is selected"), true);
        return;
    }
    // Only the height of the plane goes into the cut; x and y of the position play no part. The
    // result is the number of models cut, which %n below also uses to choose the plural form.
    const int cut = m_scene->cutSelection(double(m_position.z()));
    if (cut == 0)
        m_shell->notify(tr("The cutting plane does not cross the selected model"), true);
    else
        m_shell->notify(tr("%n model(s) split", nullptr, cut));
}

void HostSplit::setActive(bool active)
{
    // Set before undo(), because showPlane() reads it. Switching on starts from the default
    // position each time; switching off keeps the position, and the call at the end hides the
    // plane.
    m_active = active;
    if (active)
        undo();
    showPlane();
}

void HostSplit::showPlane()
{
    // The plane needs both an active tool and a selection. sceneChanged() comes here too, so the
    // plane goes when the last model is deselected; its position is sent again but not worked out
    // anew for another model.
    m_scene->setCuttingPlane(m_position, m_active && m_scene->selectedCount() > 0);
}

void HostSplit::sceneChanged()
{
    showPlane();
}

// ---- support ----------------------------------------------------------------

HostSupport::HostSupport(SceneModel *scene, HostShell *shell, SlicerService *slicer, QObject *parent)
    : EditObject(scene, shell, parent), m_slicer(slicer)
{
    // Connected directly and not through sceneChanged(), so the lock does not hold back a change
    // of the editing state.
    connect(scene, &SceneModel::supportEditingChanged, this, &HostSupport::editingChanged);
}

bool HostSupport::editing() const
{
    return m_scene->supportEditing();
}

void HostSupport::changeSize(const QVariant &size)
{
    record(QStringLiteral("changeSize"), size);
}

void HostSupport::changeAngle(const QVariant &angle)
{
    record(QStringLiteral("changeAngle"), angle);
}

bool HostSupport::hasSupport() const
{
    return m_scene->supportCount() > 0;
}

void HostSupport::autoAddSupport(const QVariant &grid, const QVariant &angle, const QVariant &bedOnly)
{
    // The three arguments form one log entry, in the order of the call and as they came, before
    // they are read as numbers.
    record(QStringLiteral("autoAddSupport"), QVariantList {grid, angle, bedOnly});
    bool gridOk = false, angleOk = false;
    const double g = numberOf(grid, &gridOk);
    const double a = numberOf(angle, &angleOk);
    // The flag is tested first, as the number means nothing after a failed read. A grid of 0 is
    // refused like a negative one, and the message shows the text as it was entered.
    if (!gridOk || g <= 0) {
        m_shell->notify(tr("Support grid \"%1\" refused").arg(grid.toString()), true);
        return;
    }
    if (!angleOk || a < 0 || a > 90) {
        m_shell->notify(tr("Support angle \"%1\" refused: 0 to 90°").arg(angle.toString()), true);
        return;
    }
    const int added = m_scene->generateSupports(g, bedOnly.toBool());
    m_shell->notify(tr("%1 supports generated").arg(added));
}

void HostSupport::addMode()
{
    record(QStringLiteral("addMode"), QVariant());
    m_scene->setSupportMode(QStringLiteral("add"));
}

void HostSupport::deleteMode()
{
    record(QStringLiteral("deleteMode"), QVariant());
    m_scene->setSupportMode(QStringLiteral("delete"));
}

void HostSupport::removeAll()
{
    record(QStringLiteral("removeAll"), QVariant());
    m_scene->removeAllSupports();
}

void HostSupport::onSliceClicked(bool start)
{
    record(QStringLiteral("onSliceClicked"), start);
    // Support editing ends in both cases, and before the slicer is called. With start false this
    // is all that happens.
    m_scene->setSupportEditing(false);
    if (start)
        m_slicer->sliceMainOp(QStringLiteral("slice"));
}

void HostSupport::startEditing()
{
    m_scene->setSupportEditing(true);
}

// ---- tools ------------------------------------------------------------------

HostTool::HostTool(const QString &name, const QString &icon, const QString &source, QObject *control, bool enabled,
                   SceneModel *scene, HostShell *shell, QObject *parent)
    : QObject(parent),
      m_name(name),
      m_icon(icon),
      m_source(source),
      m_control(control),
      m_enabled(enabled),
      m_scene(scene),
      m_shell(shell)
{
    // Built from the English name, which does not change with the language, so the object can be
    // found under the same name after a switch.
    setObjectName(QStringLiteral("tool_") + name);
    connect(shell, &HostShell::themeChanged, this, &HostTool::iconsChanged);
}

namespace {
// A tool's name in the interface language, looked up at each read so the
// tool bar follows a language switch.
QString translatedToolName(const QString &english)
{
    // Each name stands as a literal inside tr(), because the translation tools collect only
    // literal strings. A new tool needs its own branch here; without one its English name is shown
    // in every language.
    if (english == QLatin1String("Pick"))
        return QObject::tr("Pick");
    if (english == QLatin1String("Move"))
        return QObject::tr("Move");
    if (english == QLatin1String("Rotate"))
        return QObject::tr("Rotate");
    if (english == QLatin1String("Scale"))
        return QObject::tr("Scale");
    if (english == QLatin1String("Mirror"))
        return QObject::tr("Mirror");
    if (english == QLatin1String("Clone"))
        return QObject::tr("Clone");
    if (english == QLatin1String("Lay Flat"))
        return QObject::tr("Lay Flat");
    if (english == QLatin1String("Split"))
        return QObject::tr("Split");
    if (english == QLatin1String("Support"))
        return QObject::tr("Support");
    return english;
}
} // namespace

QString HostTool::name() const
{
    return translatedToolName(m_name);
}

// For the icon "move" and the suffix "_d" this gives move2_d.png with theme 1 and move_d.png with
// any other theme.
QString HostTool::icon(const QString &suffix) const
{
    // The light theme's pictures carry a "2" before the state suffix.
    return QStringLiteral("qrc:/UI/photo/%1%2%3.png")
        .arg(m_icon, m_shell->theme() == 1 ? QStringLiteral("2") : QString(), suffix);
}

void HostTool::execute()
{
    qInfo("tool %s", qPrintable(m_name));
    emit executed();
}

bool HostTool::checkSelect() const
{
    // A tool without an editing object, such as Pick, needs no selection; the others need at least
    // one selected model.
    return !m_control || m_scene->selectedCount() > 0;
}

ToolListModel::ToolListModel(const QList<HostTool *> &tools, HostShell *shell, QObject *parent)
    : QAbstractListModel(parent), m_tools(tools)
{
    auto refresh = [this] {
        // An empty list has no last row to name, so it sends nothing. No roles are given, which
        // makes the views read all of them again, the three icons included.
        if (!m_tools.isEmpty())
            emit dataChanged(index(0), index(m_tools.size() - 1));
    };
    connect(shell, &HostShell::themeChanged, this, refresh);
}

void ToolListModel::retranslate()
{
    if (m_tools.isEmpty())
        return;
    // Two kinds of reader are served: bindings on the tool object itself follow nameChanged(),
    // while delegates that use the model's name role follow dataChanged().
    for (HostTool *tool : qAsConst(m_tools))
        emit tool->nameChanged();
    emit dataChanged(index(0), index(m_tools.size() - 1), {NameRole});
}

int ToolListModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: a valid parent is one of the rows, and rows have no children.
    return parent.isValid() ? 0 : m_tools.size();
}

QVariant ToolListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_tools.size())
        return {};
    HostTool *tool = m_tools.at(index.row());
    // The three icon roles differ only in the suffix: none for the enabled picture, "_d" for
    // pressed and "_f" for disabled.
    switch (role) {
    case NameRole:
        return tool->name();
    case SourceRole:
        return tool->source();
    case ItemRole:
        return QVariant::fromValue<QObject *>(tool);
    case EnabledIconRole:
        return tool->icon(QString());
    case PressedIconRole:
        return tool->icon(QStringLiteral("_d"));
    case DisabledIconRole:
        return tool->icon(QStringLiteral("_f"));
    default:
        return {};
    }
}

QHash<int, QByteArray> ToolListModel::roleNames() const
{
    return {{NameRole, "name"},
            {SourceRole, "source"},
            {ItemRole, "item"},
            {EnabledIconRole, "enabledIcon"},
            {PressedIconRole, "pressedIcon"},
            {DisabledIconRole, "disabledIcon"}};
}

QObject *ToolListModel::tool(const QString &name) const
{
    for (HostTool *t : m_tools) {
        if (t->name() == name)
            return t;
    }
    return nullptr;
}

// ---- set-up -----------------------------------------------------------------

namespace {
void setUpModelEditing(HostServices &services)
{
    SceneModel *scene = services.scene();
    HostShell *shell = services.shell();
    // The editing objects, tools and lists are all children of the services object, which deletes
    // them.
    auto *move = new HostMove(scene, shell, &services);
    auto *rotate = new HostRotate(scene, shell, &services);
    auto *scale = new HostScale(scene, shell, &services);
    auto *mirror = new HostMirror(scene, shell, &services);
    auto *clone = new HostClone(scene, shell, &services);
    auto *split = new HostSplit(scene, shell, &services);
    auto *support = new HostSupport(scene, shell, services.slicer(), &services);
    const QList<QPair<QString, QObject *>> objects {
        {QStringLiteral("hostMove"), move},      {QStringLiteral("hostRotate"), rotate},
        {QStringLiteral("hostScale"), scale},    {QStringLiteral("hostMirror"), mirror},
        {QStringLiteral("hostClone"), clone},    {QStringLiteral("hostSplit"), split},
        {QStringLiteral("hostSupport"), support}};
    for (const auto &o : objects) {
        o.second->setObjectName(o.first);
        services.addContextObject(o.first, o.second);
    }

    const QString popups = QStringLiteral("qrc:/host/qml/tools/");
    auto tool
        = [&](const QString &name, const QString &icon, const QString &popup, QObject *control, bool enabled = true) {
              // An empty popup name must give an empty source, not the bare folder path.
              return new HostTool(name, icon, popup.isEmpty() ? QString() : popups + popup, control, enabled, scene,
                                  shell, &services);
          };
    HostTool *pick = tool(QStringLiteral("Pick"), QStringLiteral("pick"), QString(), nullptr);
    const QList<HostTool *> lower {
        tool(QStringLiteral("Move"), QStringLiteral("move"), QStringLiteral("MovePopup.qml"), move),
        tool(QStringLiteral("Rotate"), QStringLiteral("rotate"), QStringLiteral("RotatePopup.qml"), rotate),
        tool(QStringLiteral("Scale"), QStringLiteral("scale"), QStringLiteral("ScalePopup.qml"), scale),
        tool(QStringLiteral("Mirror"), QStringLiteral("mirror"), QStringLiteral("MirrorPopup.qml"), mirror),
        tool(QStringLiteral("Clone"), QStringLiteral("clone"), QStringLiteral("ClonePopup.qml"), clone),
        tool(QStringLiteral("Lay Flat"), QStringLiteral("modeSelect"), QString(), nullptr, false),
        tool(QStringLiteral("Split"), QStringLiteral("split"), QStringLiteral("SplitPopup.qml"), split),
        tool(QStringLiteral("Support"), QStringLiteral("support"), QStringLiteral("SupportPopup.qml"), support)};
    // Running any tool reaches the split object, Pick included. Only the Split tool has it as its
    // control, so Split switches the plane on and the next other tool switches it off.
    for (HostTool *t : lower + QList<HostTool *> {pick}) {
        QObject::connect(t, &HostTool::executed, split, [split, t] { split->setActive(t->control() == split); });
    }
    auto *top = new ToolListModel({pick}, shell, &services);
    auto *tools = new ToolListModel(lower, shell, &services);
    top->setObjectName(QStringLiteral("hostTopTools"));
    tools->setObjectName(QStringLiteral("hostTools"));
    services.addContextObject(QStringLiteral("hostTopTools"), top);
    services.addContextObject(QStringLiteral("hostTools"), tools);

    // The wide tool bar holds both groups in one list, without the
    // tools that cannot be used.
    QList<HostTool *> side {pick};
    // The choice is made once, at set-up. Lay Flat is created disabled and drops out, which leaves
    // Pick and seven others; they are the same HostTool objects as in the two lists above.
    for (HostTool *t : lower) {
        if (t->enabled())
            side << t;
    }
    auto *sideTools = new ToolListModel(side, shell, &services);
    sideTools->setObjectName(QStringLiteral("hostSideTools"));
    services.addContextObject(QStringLiteral("hostSideTools"), sideTools);

    // The names follow the language switch (set up before this one).
    if (auto *language = services.contextObject<LanguageSwitch>(QStringLiteral("hostLanguage"))) {
        // Each list needs its own connection to refresh its rows. A tool that stands in two lists
        // therefore sends nameChanged() twice for one switch.
        for (ToolListModel *model : {top, tools, sideTools})
            QObject::connect(language, &LanguageSwitch::languageChanged, model, &ToolListModel::retranslate);
    }
}
} // namespace

PLYVO_HOST_SERVICE(modelEditing, setUpModelEditing);

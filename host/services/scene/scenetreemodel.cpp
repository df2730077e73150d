// SPDX-License-Identifier: MIT
#include "scenetreemodel.h"

#include "command.h"
#include "commandcatalogue.h"
#include "hostservices.h"
#include "scenemodel.h"

#include <QSet>
#include <QVariantMap>

// Presents the scene as a flat Qt item model and keeps an attached list's selection in step with
// it. m_names and m_selected hold the last state shown; each changed() from the scene runs
// follow(), which compares them with the scene and sends out just the difference. Selections made
// in the list travel the other way, through selectIndexes(). Two guards keep this stable:
// m_pushing ignores the list's echo of a selection set from here, and m_following puts off scene
// changes that arrive during an update.
SceneTreeModel::SceneTreeModel(SceneModel *scene, QObject *parent)
    : QAbstractItemModel(parent), m_scene(scene), m_names(scene->modelNames()), m_selected(scene->selectedRows())
{
    setObjectName(QStringLiteral("sceneTree"));
    connect(m_scene, &SceneModel::changed, this, &SceneTreeModel::follow);
}

QModelIndex SceneTreeModel::index(int row, int column, const QModelIndex &parent) const
{
    // Rows are checked against the cached names, not the scene, which may already be ahead of what
    // views have been told. A valid parent has no children, as the tree has one level.
    if (parent.isValid() || row < 0 || row >= m_names.size() || column != 0)
        return QModelIndex();
    return createIndex(row, column);
}

QModelIndex SceneTreeModel::parent(const QModelIndex &) const
{
    return QModelIndex();
}

int SceneTreeModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_names.size();
}

int SceneTreeModel::columnCount(const QModelIndex &) const
{
    return 1;
}

QVariant SceneTreeModel::data(const QModelIndex &index, int role) const
{
    // The row is checked again because an index kept from before a removal may now point past the
    // end.
    if (!index.isValid() || index.model() != this || index.row() >= m_names.size())
        return QVariant();
    const QString &name = m_names.at(index.row());
    switch (role) {
    case TitleRole:
        return QVariantMap {{QStringLiteral("text"), name}};
    case FileNameRole:
    case Qt::DisplayRole:
        return name;
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> SceneTreeModel::roleNames() const
{
    return {{TitleRole, "title"}, {FileNameRole, "fileName"}, {Qt::DisplayRole, "display"}};
}

QList<int> SceneTreeModel::rowsOf(const QVariant &indexes) const
{
    QModelIndexList list;
    if (indexes.canConvert<QModelIndexList>()) {
        list = indexes.value<QModelIndexList>();
    } else {
        // A plain list is unpacked item by item; an item that holds no index becomes an invalid
        // one and is dropped below.
        const QVariantList values = indexes.toList();
        for (const QVariant &v : values)
            list << v.value<QModelIndex>();
    }
    QSet<int> seen;
    for (const QModelIndex &i : qAsConst(list)) {
        if (i.isValid() && i.model() == this && !i.parent().isValid() && i.row() < m_names.size())
            seen.insert(i.row());
    }
    QList<int> rows = seen.values();
    // QSet has no defined order, and callers compare the result with the scene's rows using ==.
    std::sort(rows.begin(), rows.end());
    return rows;
}

QItemSelection SceneTreeModel::selectionOfRows(const QList<int> &rows) const
{
    QItemSelection selection;
    for (int row : rows) {
        // index() returns an invalid index for a row out of range, so such rows are left out.
        const QModelIndex i = index(row, 0);
        if (i.isValid())
            selection.select(i, i);
    }
    return selection;
}

QList<int> SceneTreeModel::sceneSelectedRows() const
{
    return m_scene->selectedRows();
}

bool SceneTreeModel::attachList(QObject *list, bool withActions)
{
    // The previous list must be cut off first, or its signals would go on changing the scene.
    if (m_list)
        disconnect(m_list, nullptr, this, nullptr);
    m_list = list;
    // Cleared before the early returns, so a failed attach leaves no selection model of the
    // previous list behind.
    m_selection = nullptr;
    if (!list)
        return false;
    // Set before the first pushSelection(), which does nothing unless the list's selection model
    // works on this model.
    list->setProperty("model", QVariant::fromValue<QObject *>(this));
    m_selection = list->findChild<QItemSelectionModel *>(QStringLiteral("selectModelSelection"));
    if (!m_selection) {
        qWarning("model list: no selection model \"selectModelSelection\"");
        return false;
    }
    // Only the signals the list has (a list without buttons has fewer).
    const QMetaObject *meta = list->metaObject();
    auto link = [&](const char *signal, const char *slot) {
        // SIGNAL() puts a code character before the signature; signal + 1 skips it for the lookup,
        // while connect() needs it.
        if (meta->indexOfSignal(QMetaObject::normalizedSignature(signal + 1)) >= 0)
            connect(list, signal, this, slot);
    };
    link(SIGNAL(selectModels(QVariant)), SLOT(listSelectionChanged(QVariant)));
    if (withActions) {
        link(SIGNAL(delModels(QVariant)), SLOT(deleteIndexes(QVariant)));
        link(SIGNAL(addModel()), SLOT(importModel()));
    }
    link(SIGNAL(labelShow(QVariant)), SLOT(listEmptyChanged(QVariant)));
    const QVariant empty = list->property("bLabelShow");
    // Reads the present state once, as labelShow only reports it from now on.
    if (empty.isValid())
        setSliceEnabled(!empty.toBool());
    // On attaching, the scene's selection replaces the list's.
    pushSelection();
    return true;
}

void SceneTreeModel::importModel()
{
    m_scene->addModel(QStringLiteral("cube"));
}

void SceneTreeModel::listEmptyChanged(const QVariant &empty)
{
    setSliceEnabled(!empty.toBool());
}

void SceneTreeModel::listSelectionChanged(const QVariant &indexes)
{
    // This signal is the answer to pushSelection(); passing it on would send the scene its own
    // selection back.
    if (m_pushing)
        return;
    selectIndexes(indexes);
}

// The scene's selection into the list, when the two differ.
void SceneTreeModel::pushSelection()
{
    if (!m_selection || m_selection->model() != this)
        return;
    const QList<int> rows = m_scene->selectedRows();
    // Selecting only on a difference avoids needless selection signals from the list.
    if (rowsOf(QVariant::fromValue(m_selection->selectedIndexes())) != rows) {
        m_pushing = true;
        m_selection->select(selectionOfRows(rows), QItemSelectionModel::ClearAndSelect);
        m_pushing = false;
    }
    if (m_list)
        QMetaObject::invokeMethod(m_list, "updateCheckboxStatus");
}

void SceneTreeModel::selectIndexes(const QVariant &indexes)
{
    const QList<int> rows = rowsOf(indexes);
    // Stored before the scene is told, so followOnce() finds nothing new when the scene reports
    // these rows, and does not push them back.
    m_selected = rows;
    m_scene->setSelectedRows(rows);
}

void SceneTreeModel::deleteIndexes(const QVariant &indexes)
{
    const QList<int> rows = rowsOf(indexes);
    if (rows.isEmpty())
        return;
    m_scene->deleteRows(rows);
}

void SceneTreeModel::setSliceEnabled(bool enabled)
{
    // The pointer is null until setSliceCommand() is called, and again once the command is
    // destroyed.
    if (m_slice)
        m_slice->setEnabled(enabled);
}

void SceneTreeModel::setSliceCommand(Command *command)
{
    m_slice = command;
}

void SceneTreeModel::follow()
{
    // A nested call must not start inside a begin/end pair of row changes. It only leaves a mark,
    // and the outer loop runs once more with the newest scene.
    if (m_following) {
        m_followAgain = true;
        return;
    }
    m_following = true;
    do {
        m_followAgain = false;
        followOnce();
    } while (m_followAgain);
    m_following = false;
}

// Brings the rows in line with the scene: appended names become inserted
// rows, names gone from the list removed rows; anything else resets.
void SceneTreeModel::followOnce()
{
    const QStringList names = m_scene->modelNames();
    const QList<int> selected = m_scene->selectedRows();
    if (names == m_names) {
        if (selected != m_selected) {
            m_selected = selected;
            emit sceneSelectionChanged();
            pushSelection();
        }
        return;
    }
    m_selected = selected;
    const QStringList before = m_names;
    int added = -1;
    // The old names must be an exact prefix: from [a, b] to [a, b, c], row 2 is inserted.
    if (names.size() > before.size() && names.mid(0, before.size()) == before) {
        // Qt requires the begin call before the data changes and the end call after it.
        beginInsertRows(QModelIndex(), before.size(), names.size() - 1);
        m_names = names;
        endInsertRows();
        // When several rows are appended, only the last is announced by addNewItem().
        added = names.size() - 1;
    } else {
        // Removed rows: walk both lists; a name that is not next in the new
        // list is gone.
        QList<int> gone;
        int j = 0;
        // From [a, b, c, d] to [a, c], b and d find no match, so gone is [1, 3] and j ends at 2,
        // the new size. A changed name leaves j short, and the model is reset.
        for (int i = 0; i < before.size(); ++i) {
            if (j < names.size() && before.at(i) == names.at(j))
                ++j;
            else
                gone << i;
        }
        if (j == names.size() && !gone.isEmpty()) {
            // From the back, so that the row numbers still to be removed stay valid.
            for (int k = gone.size() - 1; k >= 0; --k) {
                beginRemoveRows(QModelIndex(), gone.at(k), gone.at(k));
                m_names.removeAt(gone.at(k));
                endRemoveRows();
            }
        } else {
            beginResetModel();
            m_names = names;
            endResetModel();
        }
    }
    emit rowChanged();
    if (added >= 0)
        emit addNewItem(index(added, 0));
    emit sceneSelectionChanged();
    // Comes last, since the selection can only name rows the list already knows.
    pushSelection();
}

namespace {
void setUpSceneTree(HostServices &services)
{
    // Owned by the services object through its Qt parent.
    auto *tree = new SceneTreeModel(services.scene(), &services);
    tree->setSliceCommand(services.commands()->command(QStringLiteral("tools.slice")));
    services.addContextObject(QStringLiteral("hostSceneTree"), tree);
}
} // namespace

PLYVO_HOST_SERVICE(sceneTree, setUpSceneTree);

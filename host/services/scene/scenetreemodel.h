// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractItemModel>
#include <QItemSelection>
#include <QItemSelectionModel>
#include <QPointer>
#include <QStringList>

class Command;
class SceneModel;

// The models of the scene as the model list's tree (context object
// "hostSceneTree"): one top-level row a model, in scene order, with the role
// `title` ({text: name}). Rows follow the scene by inserts and removals, so a
// selection of the list survives rows added after it.
class SceneTreeModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    enum Roles { TitleRole = Qt::UserRole + 1, FileNameRole };

    explicit SceneTreeModel(SceneModel *scene, QObject *parent = nullptr);

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The rows of a list of indexes (duplicates and foreign indexes dropped),
    // ascending.
    Q_INVOKABLE QList<int> rowsOf(const QVariant &indexes) const;
    // One selection of whole rows (column 0), for a single selection change.
    Q_INVOKABLE QItemSelection selectionOfRows(const QList<int> &rows) const;
    // The rows the scene has selected now.
    Q_INVOKABLE QList<int> sceneSelectedRows() const;

public slots:
    // What the list's buttons and selection do to the scene.
    void selectIndexes(const QVariant &indexes);
    void deleteIndexes(const QVariant &indexes);
    // "Import Model": the simulated import adds a cube.
    void importModel();

public:
    // Whether the list has models: Tools > Start Slice follows it.
    Q_INVOKABLE void setSliceEnabled(bool enabled);
    void setSliceCommand(Command *command);

    // Shows this model in a model list and keeps the list's selection (its
    // selection model "selectModelSelection") and the scene's selection
    // equal, each change going one way only: the user's selections reach
    // the scene, selections made elsewhere reach the list, with the list's
    // "All" updated by updateCheckboxStatus(). The list's import and delete
    // buttons act on the scene, and Tools > Start Slice follows whether it
    // is empty (labelShow).
    // withActions false: the list's owner handles import and deletion (the
    // right-hand panel confirms deletions first); only the selection and
    // the emptiness report are linked.
    Q_INVOKABLE bool attachList(QObject *list, bool withActions = true);
    QItemSelectionModel *listSelection() const { return m_selection; }

signals:
    // Rows were added or removed.
    void rowChanged();
    // A new row the view is to expand.
    void addNewItem(const QModelIndex &index);
    // The scene's selection changed without a change of rows.
    void sceneSelectionChanged();

private slots:
    void listSelectionChanged(const QVariant &indexes);
    void listEmptyChanged(const QVariant &empty);

private:
    void follow();
    void followOnce();
    void pushSelection();

    SceneModel *m_scene;
    QStringList m_names;
    QList<int> m_selected;
    QPointer<Command> m_slice;
    QPointer<QObject> m_list;
    QPointer<QItemSelectionModel> m_selection;
    bool m_pushing = false;
    // A scene change reported while the rows are being brought in line
    // (a list answering a removal with a new selection) is followed after.
    bool m_following = false;
    bool m_followAgain = false;
};

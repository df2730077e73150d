// SPDX-License-Identifier: MIT
#pragma once

#include "sliceresult.h"

#include <QAbstractListModel>

// The G-code lines of one layer as a one-role list model (views read each
// line as modelData). Lines are made only when a view asks for them, so a
// layer of any size swaps in at once.
class GCodeLineModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    explicit GCodeLineModel(QObject *parent = nullptr);

    // Shows a layer of the result (kept by value; implicitly shared).
    void setLayer(const SliceResult &result, int layer);
    void clear();
    int count() const { return m_count; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;
    Q_INVOKABLE QString line(int row) const;

signals:
    void countChanged();

private:
    SliceResult m_result;
    int m_layer = -1;
    int m_count = 0;
};

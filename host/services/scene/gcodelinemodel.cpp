// SPDX-License-Identifier: MIT
#include "gcodelinemodel.h"

// Serves one layer's G-code to list views, cutting each line out of the layer's single text block
// when it is asked for. setLayer() swaps the shared state inside a model reset, and data() reads
// it through line().
GCodeLineModel::GCodeLineModel(QObject *parent) : QAbstractListModel(parent)
{ }

void GCodeLineModel::setLayer(const SliceResult &result, int layer)
{
    beginResetModel();
    m_result = result;
    m_layer = layer;
    const int old = m_count;
    m_count = m_result.lineCount(layer);
    endResetModel();
    if (old != m_count)
        emit countChanged();
}

void GCodeLineModel::clear()
{
    setLayer(SliceResult(), -1);
}

int GCodeLineModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_count;
}

QString GCodeLineModel::line(int row) const
{
    const SliceResult::Layer *l = m_result.layer(m_layer);
    if (!l || row < 0 || row >= m_count)
        return QString();
    const int start = l->lineStart.at(row);
    // A line ends one character before the next one starts, which drops its line break. With
    // starts 0 and 4 in a text of 10 characters, row 0 is characters 0 to 2 and row 1 is 4 to 8.
    const int end = (row + 1 < m_count ? l->lineStart.at(row + 1) : l->text.size()) - 1;
    return QString::fromLatin1(l->text.constData() + start, end - start);
}

QVariant GCodeLineModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid())
        return QVariant();
    return line(index.row());
}

QHash<int, QByteArray> GCodeLineModel::roleNames() const
{
    return {{Qt::DisplayRole, QByteArrayLiteral("display")}};
}

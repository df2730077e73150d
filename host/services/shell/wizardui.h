// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QPointer>
#include <QRectF>

#include <QQuickWindow>
class QQuickItem;

// Context object "WizardUI": where the wizard's highlighted items are.
class WizardUI : public QObject
{
    Q_OBJECT
public:
    explicit WizardUI(QObject *parent = nullptr);
    void setWindow(QQuickWindow *window);

    // The rectangle the item with this object name covers, in the
    // coordinates of the window's content; empty when there is none.
    Q_INVOKABLE QRectF getItemGeometryToScene(const QString &objectName) const;

    static QQuickItem *findItem(QQuickItem *root, const QString &objectName);

private:
    QPointer<QQuickWindow> m_window;
};

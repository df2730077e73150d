// SPDX-License-Identifier: MIT
#include "wizardui.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>

WizardUI::WizardUI(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("WizardUI"));
}

void WizardUI::setWindow(QQuickWindow *window)
{
    m_window = window;
}

QQuickItem *WizardUI::findItem(QQuickItem *root, const QString &objectName)
{
    if (!root)
        return nullptr;
    if (root->objectName() == objectName)
        return root;
    // Visual children first (loaded and re-parented items), then the
    // object tree (items that are not shown right now).
    const auto children = root->childItems();
    for (QQuickItem *child : children) {
        if (QQuickItem *found = findItem(child, objectName))
            return found;
    }
    return root->findChild<QQuickItem *>(objectName);
}

QRectF WizardUI::getItemGeometryToScene(const QString &objectName) const
{
    QQuickItem *item = nullptr;
    if (m_window) {
        item = findItem(m_window->contentItem(), objectName);
    } else {
        // Without a main window (test runners), the first window that has it.
        for (QWindow *w : QGuiApplication::topLevelWindows()) {
            auto *quick = qobject_cast<QQuickWindow *>(w);
            if (quick && quick->isVisible() && (item = findItem(quick->contentItem(), objectName)))
                break;
        }
    }
    // A missing or hidden element has no rectangle: the tour passes it over.
    if (!item) {
        qWarning("WizardUI: no item named %s in the main window", qPrintable(objectName));
        return QRectF();
    }
    if (!item->isVisible() || item->width() <= 0 || item->height() <= 0)
        return QRectF();
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// SPDX-License-Identifier: MIT
#include "wizardui.h"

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
    QQuickItem *item = m_window ? findItem(m_window->contentItem(), objectName) : nullptr;
    if (!item) {
        qWarning("WizardUI: no item named %s in the main window", qPrintable(objectName));
        return QRectF();
    }
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

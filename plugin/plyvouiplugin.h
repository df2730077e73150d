// SPDX-License-Identifier: MIT
#pragma once

#include <QQmlExtensionPlugin>
#include <QQuickItem>

#include <QMetaObject>

// An empty item. Everything the module shows lives in the QML components of
// the resource bundle.
class PlyvoUI : public QQuickItem
{
    Q_OBJECT
public:
    explicit PlyvoUI(QQuickItem *parent = nullptr) : QQuickItem(parent) { }
};

// Placed next to a Scene3D: makes texture unit 0 the active one again before
// the window draws. Qt3D renders the 3D scene inside the scene graph's context
// (while the items synchronise) and leaves the last texture unit it used
// active; Qt Quick binds a single texture on the active unit while its shaders
// read unit 0, so every text and picture of the window would be drawn from the
// 3D scene's textures. The rest of the state it leaves, Qt Quick sets itself.
class Scene3DGuard : public QQuickItem
{
    Q_OBJECT
public:
    explicit Scene3DGuard(QQuickItem *parent = nullptr) : QQuickItem(parent) { }
    ~Scene3DGuard() override;

protected:
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    QMetaObject::Connection m_reset;
};

class PlyvoUIPlugin : public QQmlExtensionPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QQmlExtensionInterface_iid)
public:
    void registerTypes(const char *uri) override;
};

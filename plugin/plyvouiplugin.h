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

// Placed next to a Scene3D: puts the window's OpenGL state back to what the
// scene graph expects before the window draws. Qt3D renders the 3D scene
// inside the scene graph's context and leaves its own state behind (its last
// texture unit active, among others); Qt Quick binds a single texture on the
// active unit while its shaders read unit 0, so every text and picture of the
// window would be drawn from the 3D scene's textures.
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

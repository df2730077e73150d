// SPDX-License-Identifier: MIT
#pragma once

#include <QQmlExtensionPlugin>
#include <QQuickItem>

// The module's one C++ type: an empty item. Everything the module shows lives
// in the QML components of the resource bundle.
class PlyvoUI : public QQuickItem
{
    Q_OBJECT
public:
    explicit PlyvoUI(QQuickItem *parent = nullptr) : QQuickItem(parent) { }
};

class PlyvoUIPlugin : public QQmlExtensionPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QQmlExtensionInterface_iid)
public:
    void registerTypes(const char *uri) override;
};

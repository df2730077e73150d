// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QStringList>

class QQmlEngine;

// Set-up of the QML test runners: the engine gets the PlyvoUI import folder,
// the simulated host's services and the runner's theme; warnings of the
// module's components and binding loops become test failures.
class TestSetup : public QObject
{
    Q_OBJECT
public:
    explicit TestSetup(int theme, QObject *parent = nullptr);

public slots:
    void applicationAvailable();
    void qmlEngineAvailable(QQmlEngine *engine);

private:
    int m_theme;
};

// Bundle inventory offered to the tests as context properties.
QStringList bundleComponentUrls();
QVariantList registryEntries();
int moduleWarningCount();

// SPDX-License-Identifier: MIT
#ifndef LOGWARDEN_LOGSYSTEM_H
#define LOGWARDEN_LOGSYSTEM_H

#include <lumeno/LumenoInterface.h>

#include <QObject>

// The plug-in object the host loads. initialize() trims the application's log
// file and routes every Qt message of the process into it.
class LogSystem : public QObject, public LumenoInterface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "lumeno.LogSystem")
    Q_INTERFACES(LumenoInterface)

public:
    explicit LogSystem(QObject *parent = nullptr);
    ~LogSystem() override;

    QString pluginName() override;
    QString pluginInfo() override;
    void initialize() override;
    void uninitialize() override;
};

#endif // LOGWARDEN_LOGSYSTEM_H

// SPDX-License-Identifier: MIT
#ifndef LUMENO_LUMENOINTERFACE_H
#define LUMENO_LUMENOINTERFACE_H

#include <QString>
#include <QtPlugin>

// Plug-in interface of the host application. The host loads a plug-in with
// QPluginLoader, casts the instance to this interface and drives it through
// the four operations below. Their order is part of the binary contract with
// the host: do not reorder, insert or remove slots.
class LumenoInterface
{
public:
    virtual ~LumenoInterface() = default;

    virtual QString pluginName() = 0;
    virtual QString pluginInfo() = 0;
    virtual void initialize() = 0;
    virtual void uninitialize() = 0;
};

#define LumenoInterface_iid "lumeno.LumenoInterface"
Q_DECLARE_INTERFACE(LumenoInterface, LumenoInterface_iid)

#endif // LUMENO_LUMENOINTERFACE_H

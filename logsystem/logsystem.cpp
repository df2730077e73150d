// SPDX-License-Identifier: MIT
#include "logsystem.h"

#include "logwriter.h"

LogSystem::LogSystem(QObject *parent) : QObject(parent)
{ }

LogSystem::~LogSystem() = default;

QString LogSystem::pluginName()
{
    return QStringLiteral("LogSystem");
}

QString LogSystem::pluginInfo()
{
    return QString();
}

void LogSystem::initialize()
{
    LogWriter::setUp();
}

void LogSystem::uninitialize()
{
    // The handler stays installed and the file open until the library is unloaded.
}

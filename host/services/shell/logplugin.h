// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

// Loads the log plug-in "logwarden" with the plug-in loader and initialises
// it through LumenoInterface. Without it the host logs to the console.
namespace LogPlugin {
// Where the plug-in is looked for: $PLYVO_LOG_PLUGIN (a file), then
// $PLYVO_PLUGIN_DIR, <bin>/../plugins/lumeno and the installed plug-in folder.
QStringList candidates();
// Loads and initialises the first candidate that exists. Returns false, with
// the reason in *message, when there is none or it is not a log plug-in.
bool load(QString *message);
// The plug-in's name once loaded, else empty.
QString loadedName();
} // namespace LogPlugin

// SPDX-License-Identifier: MIT
#include "plyvouiplugin.h"

#include <QFont>
#include <QtQml>

// The compiled-in bundle (plyvoui.qrc) registers itself from a static
// initialiser as soon as this library is loaded and unregisters itself when the
// library is unloaded, so every qrc:/PlyvoUI/... and qrc:/UI/... path resolves
// even for a host that never calls registerTypes().
static void initBundle()
{
    Q_INIT_RESOURCE(plyvoui);
}

namespace {
// The bundled font carries the family name "Source Han Sans SC Normal"; its
// licence forbids renaming a modified copy, so the name the components use is
// mapped onto it instead.
struct FontAlias
{
    FontAlias()
    {
        QFont::insertSubstitutions(QStringLiteral("Source Han Sans CN Normal"),
                                   {QStringLiteral("Source Han Sans SC Normal"),
                                    QStringLiteral("Source Han Sans SC")});
    }
} fontAlias;
} // namespace

void PlyvoUIPlugin::registerTypes(const char *uri)
{
    // Registering an already registered bundle is a no-op of the resource system.
    initBundle();
    qmlRegisterType<PlyvoUI>(uri, 1, 0, "PlyvoUI");
}

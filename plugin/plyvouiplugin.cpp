// SPDX-License-Identifier: MIT
#include "plyvouiplugin.h"
#include "fontaliases.h"

#include <QDirIterator>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <QResource>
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
                                   {QStringLiteral("Source Han Sans SC Normal"), QStringLiteral("Source Han Sans SC")});
    }
} fontAlias;
} // namespace

// The bundle's fonts join the font database before the first component is
// created. Text laid out while a family is still missing is shaped with the
// fallback font's glyph numbers; once the family arrives, Qt Quick draws those
// numbers with the new font and every letter comes out wrong. Constants loads
// the same files again through its font loader; that adds nothing new.
static void registerBundledFonts()
{
    static bool done = false;
    if (done || !qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return;
    done = true;
    QDirIterator it(QStringLiteral(":/UI/fonts"), {QStringLiteral("*.ttf"), QStringLiteral("*.otf")}, QDir::Files);
    while (it.hasNext()) {
        const QResource entry(it.next());
        // An uncompressed entry is used in place: no copy of a 17 MB font.
        if (entry.compressionAlgorithm() == QResource::NoCompression)
            QFontDatabase::addApplicationFontFromData(
                QByteArray::fromRawData(reinterpret_cast<const char *>(entry.data()), int(entry.size())));
        else
            QFontDatabase::addApplicationFont(entry.fileName());
    }
    // Families the components name that this system may not have.
    PlyvoFonts::aliasMissingFamilies(QFontDatabase().families());
}

Scene3DGuard::~Scene3DGuard()
{
    QObject::disconnect(m_reset);
}

void Scene3DGuard::itemChange(ItemChange change, const ItemChangeData &value)
{
    if (change == ItemSceneChange) {
        QObject::disconnect(m_reset);
        if (QQuickWindow *window = value.window) {
            // Runs on the render thread, after the items (and with them the
            // 3D scene) have synchronised.
            m_reset = connect(
                window, &QQuickWindow::beforeRendering, window,
                [] {
                    if (QOpenGLContext *context = QOpenGLContext::currentContext())
                        context->functions()->glActiveTexture(GL_TEXTURE0);
                },
                Qt::DirectConnection);
        }
    }
    QQuickItem::itemChange(change, value);
}

void PlyvoUIPlugin::registerTypes(const char *uri)
{
    // Registering an already registered bundle is a no-op of the resource system.
    initBundle();
    registerBundledFonts();
    qmlRegisterType<PlyvoUI>(uri, 1, 0, "PlyvoUI");
    qmlRegisterType<Scene3DGuard>(uri, 1, 0, "Scene3DGuard");
}

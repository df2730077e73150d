// SPDX-License-Identifier: MIT
// The main window's start as the host does it: building the window, its
// menus (title bar and strip) and the profile editor, rebuilding the title
// bar's menus and opening the 3D view's context menu log no engine warning. Such warnings come as
// plain messages without a file, so only a message handler sees them.
#include "hostservices.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include <memory>

namespace {
QStringList g_warnings;
QtMessageHandler g_previous = nullptr;

void recordWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg || type == QtCriticalMsg)
        g_warnings << message;
    if (g_previous)
        g_previous(type, context, message);
}

// The first object under root made from the QML type name.
QObject *findByType(QObject *root, const char *name)
{
    const QList<QObject *> all = root->findChildren<QObject *>();
    for (QObject *o : all) {
        if (QByteArray(o->metaObject()->className()).startsWith(QByteArray(name) + "_QMLTYPE"))
            return o;
    }
    return nullptr;
}

// The engine's own warnings, and any about a module or host QML file.
QStringList engineWarnings()
{
    QStringList found;
    for (const QString &w : qAsConst(g_warnings)) {
        if (w.startsWith(QLatin1String("QQmlComponent:")) || w.contains(QLatin1String("qrc:/PlyvoUI/"))
            || w.contains(QLatin1String("qrc:/host/")) || w.contains(QLatin1String("Binding loop")))
            found << w;
    }
    return found;
}
} // namespace

class TestStartWarnings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCoreApplication::setApplicationName(QStringLiteral("PlyvoSlicer"));
        QCoreApplication::setOrganizationName(QStringLiteral("Plyvo"));
        HostServices::loadModulePlugin();
        HostServices::addModuleImportPath(&m_engine);
        HostServices::Options options;
        options.camera = false;
        m_services = std::make_unique<HostServices>(options);
        m_services->install(&m_engine);
    }
    void cleanupTestCase()
    {
        m_root.reset();
        m_services.reset();
    }

    void startLogsNoEngineWarning()
    {
        g_warnings.clear();
        g_previous = qInstallMessageHandler(recordWarnings);
        QQmlComponent component(&m_engine, QUrl(QStringLiteral("qrc:/host/qml/main.qml")));
        m_root.reset(component.beginCreate(m_engine.rootContext()));
        m_window = qobject_cast<QQuickWindow *>(m_root.get());
        QVERIFY2(m_window, qPrintable(component.errorString()));
        m_services->setMainWindow(m_window);
        component.completeCreate();
        m_window->resize(1600, 900);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        // Up to the title bar's menus, built after the first frame.
        QTRY_VERIFY_WITH_TIMEOUT(m_window->property("menusBuilt").toBool(), 15000);
        QObject *bar = qvariant_cast<QObject *>(m_window->property("titleBar"));
        QVERIFY(bar);
        QObject *titleBar = qvariant_cast<QObject *>(bar->property("item"));
        QVERIFY(titleBar);
        QObject *menuBar = qvariant_cast<QObject *>(titleBar->property("myMenubar"));
        QVERIFY(menuBar);
        QTRY_VERIFY(menuBar->property("count").toInt() > 0);
        const int menus = menuBar->property("count").toInt();
        // And the profile editor, built a moment after the window shows.
        QObject *panel = m_root->findChild<QObject *>(QStringLiteral("rightPanelHost"));
        QVERIFY(panel);
        QTRY_VERIFY_WITH_TIMEOUT(panel->property("advancedRequested").toBool(), 15000);
        QObject *editor = findByType(m_root.get(), "EditProfileByFilter");
        QVERIFY(editor);
        QTRY_VERIFY_WITH_TIMEOUT(editor->property("pendingKeys").toList().isEmpty()
                                     && editor->property("creationQueue").toList().isEmpty(),
                                 30000);
        QTest::qWait(200);
        qInstallMessageHandler(g_previous);
        const QStringList found = engineWarnings();
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));

        // A second build (after a language switch) replaces the menus,
        // again without a warning.
        g_warnings.clear();
        g_previous = qInstallMessageHandler(recordWarnings);
        QMetaObject::invokeMethod(menuBar, "initMenuBar");
        QTest::qWait(100);
        qInstallMessageHandler(g_previous);
        QCOMPARE(menuBar->property("count").toInt(), menus);
        const QStringList again = engineWarnings();
        QVERIFY2(again.isEmpty(), qPrintable(again.join(QLatin1Char('\n'))));
    }

    void contextMenuLogsNoEngineWarning()
    {
        QVERIFY(m_window);
        g_warnings.clear();
        g_previous = qInstallMessageHandler(recordWarnings);
        QVERIFY(QMetaObject::invokeMethod(m_window, "openContextMenu", Q_ARG(QVariant, 200), Q_ARG(QVariant, 200)));
        QObject *menu = qvariant_cast<QObject *>(m_window->property("contextMenu"));
        QVERIFY(menu);
        QTRY_VERIFY(menu->property("opened").toBool());
        QVERIFY(menu->property("count").toInt() > 0);
        QMetaObject::invokeMethod(menu, "close");
        // Opened again: the old menu goes, a new one comes.
        QVERIFY(QMetaObject::invokeMethod(m_window, "openContextMenu", Q_ARG(QVariant, 300), Q_ARG(QVariant, 300)));
        QTRY_VERIFY(qvariant_cast<QObject *>(m_window->property("contextMenu"))->property("opened").toBool());
        QTest::qWait(100);
        qInstallMessageHandler(g_previous);
        const QStringList found = engineWarnings();
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    }

private:
    QQmlEngine m_engine;
    std::unique_ptr<HostServices> m_services;
    std::unique_ptr<QObject> m_root;
    QQuickWindow *m_window = nullptr;
};

QTEST_MAIN(TestStartWarnings)
#include "tst_startwarnings.moc"

// SPDX-License-Identifier: MIT
// The interface language at run time over the host's shell entries: a shown
// dialog, the menus and the tour follow a switch, with no engine warning
// from the module's files.
#include "hostservices.h"
#include "languageswitch.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace {
QStringList messages;
QtMessageHandler previousHandler = nullptr;
void collect(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    messages << text;
    if (previousHandler)
        previousHandler(type, context, text);
}

QObject *findNamed(QObject *root, const QString &name)
{
    if (!root)
        return nullptr;
    if (root->objectName() == name)
        return root;
    if (auto *item = qobject_cast<QQuickItem *>(root)) {
        for (QQuickItem *child : item->childItems()) {
            if (QObject *found = findNamed(child, name))
                return found;
        }
    }
    for (QObject *child : root->children()) {
        if (QObject *found = findNamed(child, name))
            return found;
    }
    return nullptr;
}

// The first shown item of that name.
QQuickItem *shownNamed(QQuickItem *root, const QString &name)
{
    if (!root || !root->isVisible())
        return nullptr;
    if (root->objectName() == name)
        return root;
    for (QQuickItem *child : root->childItems()) {
        if (QQuickItem *found = shownNamed(child, name))
            return found;
    }
    return nullptr;
}
} // namespace

class TestShellLanguage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(HostServices::loadModulePlugin());
        previousHandler = qInstallMessageHandler(collect);
    }
    void cleanupTestCase() { qInstallMessageHandler(previousHandler); }

    void chineseReachesDialogMenusAndTour()
    {
        HostServices services({QString(), QString(), false});
        QQmlEngine engine;
        HostServices::addModuleImportPath(&engine);
        services.install(&engine);
        QQmlComponent component(&engine);
        component.setData(
            "import QtQuick 2.15\nimport QtQuick.Window 2.15\n"
            "Window {\n"
            "    width: 1000; height: 640; visible: true\n"
            "    property alias menus: menusLoader\n"
            "    property alias shell: shellLoader\n"
            "    Loader { id: menusLoader; source: \"qrc:/host/qml/strip/Menus.qml\" }\n"
            "    Loader { id: shellLoader; x: 500; source: \"qrc:/host/qml/strip/Shell.qml\"\n"
            "             onLoaded: { item.startUpQuestions = false; item.mainWindow = parent.Window.window } }\n"
            "}\n",
            QUrl(QStringLiteral("qrc:/test/ShellWindow.qml")));
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        auto *window = qobject_cast<QQuickWindow *>(root.get());
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QObject *shell = root->property("shell").value<QObject *>()->property("item").value<QObject *>();
        QObject *menus = root->property("menus").value<QObject *>()->property("item").value<QObject *>();
        QVERIFY(shell && menus);
        shell->setProperty("mainWindow", QVariant::fromValue<QObject *>(window));

        QObject *dialog = findNamed(shell, QStringLiteral("newProjectObj"));
        QVERIFY(dialog);
        QVariant shown;
        QVERIFY(QMetaObject::invokeMethod(shell, "openDialog", Q_RETURN_ARG(QVariant, shown),
                                          Q_ARG(QVariant, QStringLiteral("newProjectObj"))));
        QVERIFY(shown.toBool());
        QTRY_VERIFY(dialog->property("visible").toBool());
        QCOMPARE(dialog->property("title").toString(), QString("New Project"));

        auto *language = services.contextObject<LanguageSwitch>(QStringLiteral("hostLanguage"));
        QVERIFY(language->setLanguage(1));
        QCOMPARE(dialog->property("title").toString(), QString::fromUtf8("新建项目"));
        QObject *label = findNamed(dialog, QStringLiteral("projectNameLabel"));
        QCOMPARE(label->property("text").toString(), QString::fromUtf8("项目名称："));

        QObject *fileMenu = findNamed(root.get(), QStringLiteral("menu_00_file"));
        QVERIFY(fileMenu);
        QCOMPARE(fileMenu->property("title").toString(), QString::fromUtf8("文件"));
        // The entries follow their commands' names.
        bool found = false;
        const int count = fileMenu->property("count").toInt();
        for (int i = 0; i < count; ++i) {
            QQuickItem *entry = nullptr;
            QMetaObject::invokeMethod(fileMenu, "itemAt", Q_RETURN_ARG(QQuickItem *, entry), Q_ARG(int, i));
            if (entry && entry->property("text").toString() == QString::fromUtf8("新建项目"))
                found = true;
        }
        QVERIFY(found);

        QVERIFY(QMetaObject::invokeMethod(shell, "startWizard"));
        auto *wizard = shell->property("wizard").value<QQuickItem *>();
        QVERIFY(wizard);
        QQuickItem *title = shownNamed(wizard, QStringLiteral("wizardTitle"));
        QVERIFY(title);
        QCOMPARE(title->property("text").toString(), QString::fromUtf8("菜单栏"));
        QVERIFY(language->setLanguage(2));
        QCOMPARE(title->property("text").toString(), QString::fromUtf8("選單列"));
        QVERIFY(language->setLanguage(0));
        QCOMPARE(title->property("text").toString(), QString("Menu Bar"));
        QCOMPARE(dialog->property("title").toString(), QString("New Project"));
        QVERIFY(QMetaObject::invokeMethod(shell, "finishWizard"));

        const QStringList faults
            = messages.filter(QStringLiteral("qrc:/PlyvoUI/")) + messages.filter(QStringLiteral("Binding loop"));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }
};

QTEST_MAIN(TestShellLanguage)
#include "tst_shelllanguage.moc"

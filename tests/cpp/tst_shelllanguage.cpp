// SPDX-License-Identifier: MIT
// The interface language at run time over the host's shell entries: a shown
// dialog, the menus and the tour follow a switch, with no engine warning
// from the module's files.
#include "hostservices.h"
#include "hostshell.h"
#include "languageswitch.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace {
// Both tests append to this one list and neither clears it, so a fault logged in the first test
// also fails the check at the end of the second.
QStringList messages;
QtMessageHandler previousHandler = nullptr;
// Passes the text on to the handler that was there before, so the test log still shows what is
// collected here. The pointer may be null, as Qt returns no handler when none was set.
void collect(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    messages << text;
    if (previousHandler)
        previousHandler(type, context, text);
}

// Searches depth first and returns the first match, or null for a null root or no match. The
// visual children and the QObject children are two separate trees in Qt Quick, so both are walked;
// an item that hangs in both may be visited twice, which costs time but does not change the
// result.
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
    // isVisible() tells the effective state, so a hidden parent ends the search of its whole
    // subtree and a hidden item of the same name is passed over.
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
        // The plugin has to be loaded before an engine imports PlyvoUI. The collector goes in
        // afterwards, so messages from the loading itself are not gathered.
        QVERIFY(HostServices::loadModulePlugin());
        previousHandler = qInstallMessageHandler(collect);
    }
    void cleanupTestCase() { qInstallMessageHandler(previousHandler); }

    void chineseReachesDialogMenusAndTour()
    {
        HostServices services({QString(), QString(), false});
        QQmlEngine engine;
        HostServices::addModuleImportPath(&engine);
        // Must come before the component is created: the QML below uses hostShell without defining
        // it. The services are declared before the engine and so are destroyed after it.
        services.install(&engine);
        QQmlComponent component(&engine);
        // The aliases and the two functions give C++ a way to the ids and menus inside the
        // document. menuTexts skips missing entries and returns an empty list when there is no
        // such menu. The document's own URL lies outside qrc:/PlyvoUI/, so a warning that names
        // just this document does not count as a module fault.
        component.setData(
            "import QtQuick 2.15\nimport QtQuick.Window 2.15\nimport PlyvoUI 1.0\nimport \"qrc:/host/qml\"\n"
            "Window {\n"
            "    width: 1280; height: 640; visible: true\n"
            "    property alias bar: bar\n"
            "    property alias hub: hub\n"
            "    BasicMenuBar { id: bar; winPos: hostShell }\n"
            "    TitleBarHost { bar: bar }\n"
            "    AllMenuDialog { id: hub; visible: false }\n"
            "    function menuTitle(i) { var m = bar.myMenubar.menuAt(i); return m ? m.title : '' }\n"
            "    function menuTexts(i) {\n"
            "        var m = bar.myMenubar.menuAt(i), t = []\n"
            "        for (var k = 0; m && k < m.count; ++k) { var e = m.itemAt(k); if (e) t.push(String(e.text)) }\n"
            "        return t\n"
            "    }\n"
            "}\n",
            QUrl(QStringLiteral("qrc:/test/ShellWindow.qml")));
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        auto *window = qobject_cast<QQuickWindow *>(root.get());
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QObject *bar = root->property("bar").value<QObject *>();
        QObject *hub = root->property("hub").value<QObject *>();
        QVERIFY(bar && hub);
        bar->setProperty("mainWindow", QVariant::fromValue<QObject *>(window));
        QObject *menuBar = bar->property("myMenubar").value<QObject *>();
        QVERIFY(menuBar);
        QVERIFY(QMetaObject::invokeMethod(menuBar, "initMenuBar"));

        QObject *receiver = services.receiver();
        QVariant shown;
        // QML functions with untyped parameters take and return QVariant, so each argument is
        // wrapped; invokeMethod finds no match for bare types.
        QVERIFY(QMetaObject::invokeMethod(hub, "requestMenuDialog", Q_RETURN_ARG(QVariant, shown),
                                          Q_ARG(QVariant, QVariant::fromValue<QObject *>(receiver)),
                                          Q_ARG(QVariant, QStringLiteral("newProjectObj"))));
        QVERIFY(shown.toBool());
        QVariant found;
        // The request above answers with a plain yes or no; the dialog object itself is fetched by
        // the same key.
        QVERIFY(QMetaObject::invokeMethod(hub, "dialog", Q_RETURN_ARG(QVariant, found),
                                          Q_ARG(QVariant, QStringLiteral("newProjectObj"))));
        QObject *dialog = found.value<QObject *>();
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->property("visible").toBool());
        // The English title is checked first, so that the Chinese one below proves a change made
        // while the dialog is open.
        QCOMPARE(dialog->property("title").toString(), QString("New Project"));

        auto *language = services.contextObject<LanguageSwitch>(QStringLiteral("hostLanguage"));
        QVERIFY(language->setLanguage(1));
        // Compared at once, without waiting for the event loop: the texts must have changed by the
        // time setLanguage returns.
        QCOMPARE(dialog->property("title").toString(), QString::fromUtf8("新建项目"));
        QObject *label = findNamed(dialog, QStringLiteral("projectNameLabel"));
        QCOMPARE(label->property("text").toString(), QString::fromUtf8("项目名称："));
        // The title bar follows: its language index and its menus, built anew.
        QCOMPARE(bar->property("curLagnuage").toInt(), 1);
        QVariant menuTitle, menuTexts;
        // The menu is looked up again by index after the switch, as pointers taken earlier may
        // belong to menus that were replaced.
        QVERIFY(QMetaObject::invokeMethod(root.get(), "menuTitle", Q_RETURN_ARG(QVariant, menuTitle), Q_ARG(QVariant, 0)));
        QCOMPARE(menuTitle.toString(), QString::fromUtf8("文件"));
        // The entries follow their commands' names.
        QVERIFY(QMetaObject::invokeMethod(root.get(), "menuTexts", Q_RETURN_ARG(QVariant, menuTexts), Q_ARG(QVariant, 0)));
        QVERIFY2(menuTexts.toStringList().contains(QString::fromUtf8("新建项目")), qPrintable(menuTexts.toStringList().join(',')));

        QVariant started;
        QVERIFY(QMetaObject::invokeMethod(bar, "startWizardComp", Q_RETURN_ARG(QVariant, started)));
        QVERIFY(started.toBool());
        auto *wizard = bar->property("wizard").value<QQuickItem *>();
        QVERIFY(wizard);
        // The item found here is read again after two more switches, so the tour has to change its
        // text in place rather than build the item anew.
        QQuickItem *title = shownNamed(wizard, QStringLiteral("wizardTitle"));
        QVERIFY(title);
        QCOMPARE(title->property("text").toString(), QString::fromUtf8("菜单栏"));
        QVERIFY(language->setLanguage(2));
        QCOMPARE(title->property("text").toString(), QString::fromUtf8("選單列"));
        // Going 1, 2, 0 shows that the source texts come back too, both in the tour and in the
        // dialog opened before the first switch.
        QVERIFY(language->setLanguage(0));
        QCOMPARE(title->property("text").toString(), QString("Menu Bar"));
        QCOMPARE(dialog->property("title").toString(), QString("New Project"));
        // The tour is ended before the log is read, so warnings raised while it closes are counted
        // as well.
        QVERIFY(QMetaObject::invokeMethod(bar, "_wizardFinished"));

        // filter() matches part of a message. The second search catches binding loops whatever
        // file they name; a message that fits both is listed twice, which does no harm to an
        // emptiness check.
        const QStringList faults
            = messages.filter(QStringLiteral("qrc:/PlyvoUI/")) + messages.filter(QStringLiteral("Binding loop"));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    // The first start through the title bar's host side: 简体中文 reaches the
    // language switch, the title bar and the shell; the region reaches the
    // cloud account; the chain ends at the printers.
    void firstStartChain()
    {
        HostServices services({QString(), QString(), false});
        QQmlEngine engine;
        HostServices::addModuleImportPath(&engine);
        services.install(&engine);
        QQmlComponent component(&engine);
        component.setData("import QtQuick 2.15\nimport QtQuick.Window 2.15\nimport PlyvoUI 1.0\nimport \"qrc:/host/qml\"\n"
                          "Window {\n"
                          "    width: 1280; height: 640; visible: true\n"
                          "    property alias bar: bar\n"
                          "    BasicMenuBar { id: bar; winPos: hostShell }\n"
                          "    TitleBarHost { bar: bar }\n"
                          "}\n",
                          QUrl(QStringLiteral("qrc:/test/FirstStart.qml")));
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        auto *window = qobject_cast<QQuickWindow *>(root.get());
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QObject *bar = root->property("bar").value<QObject *>();
        QVariant started;
        QVERIFY(QMetaObject::invokeMethod(bar, "startFirstConfig", Q_RETURN_ARG(QVariant, started)));
        QVERIFY(started.toBool());
        // The title bar's property holds a wrapper whose "object" is the dialog. Either may be
        // missing, and the result is then null, so callers verify it before use.
        auto holder = [bar](const char *name) {
            QObject *h = bar->property(name).value<QObject *>();
            return h ? h->property("object").value<QObject *>() : nullptr;
        };
        QObject *languageDlg = holder("languageSelect");
        QVERIFY(languageDlg);
        QTRY_VERIFY(languageDlg->property("visible").toBool());
        // Emitting the dialog's signal stands for a press of its button with index 1 chosen; the
        // switch, the title bar and the shell must all read 1 straight afterwards.
        QVERIFY(QMetaObject::invokeMethod(languageDlg, "sigOkButtonClicked", Q_ARG(QVariant, 1)));
        auto *language = services.contextObject<LanguageSwitch>(QStringLiteral("hostLanguage"));
        QCOMPARE(language->language(), 1);
        QCOMPARE(bar->property("curLagnuage").toInt(), 1);
        QCOMPARE(services.shell()->language(), 1);
        QVERIFY(!languageDlg->property("visible").toBool());
        // Looked up after the language is confirmed, because the region dialog is the next step of
        // the chain. Its showing may need the event loop, hence the waiting check.
        QObject *serverDlg = holder("serverSelect");
        QVERIFY(serverDlg);
        QTRY_VERIFY(serverDlg->property("visible").toBool());
        QVERIFY(QMetaObject::invokeMethod(serverDlg, "sigOkButtonClicked", Q_ARG(QVariant, 0)));
        QObject *account = services.contextObject(QStringLiteral("hostCloudAccount"));
        QVERIFY(account);
        QCOMPARE(account->property("serverType").toInt(), 0);
        QVERIFY(!serverDlg->property("visible").toBool());
        // This switch is made directly, not through a dialog: the title bar must follow from 1 to
        // 0 here too.
        QVERIFY(language->setLanguage(0));
        QCOMPARE(bar->property("curLagnuage").toInt(), 0);

        const QStringList faults
            = messages.filter(QStringLiteral("qrc:/PlyvoUI/")) + messages.filter(QStringLiteral("Binding loop"));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }
};

// Supplies main() with the application object that windows need. The moc file is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestShellLanguage)
#include "tst_shelllanguage.moc"

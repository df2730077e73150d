// SPDX-License-Identifier: MIT
#include "command.h"
#include "commandcatalogue.h"
#include "hostservices.h"
#include "hostshell.h"
#include "printerfleet.h"
#include "scenemodel.h"
#include "slicerservice.h"

#include <QKeySequence>
#include <QSet>
#include <QSignalSpy>
#include <QtTest>

// Loads the host's command catalogue and checks it from both ends: the data the menus are built
// from, and what happens when a command is executed. Most tests build a HostServices of their own,
// so scene, theme and notices start fresh and no test depends on another. From there a command is
// looked up by id and executed, and the effect is read back from the scene, the shell or the
// command's own state. The bad-file tests work on a bare CommandCatalogue instead.
class TestCommands : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this once before the other tests, so the resources are registered before the
    // first HostServices is built.
    void initTestCase() { HostServices::initResources(); }
    void menuMap();
    void commandShape();
    void shortcutsAreUniqueKeySequences();
    void everyActionRuns();
    void executeChangesScene();
    void groupsExcludeEachOther();
    void disabledCommandDoesNothing();
    void contextMenu();
    void unknownAction();
    void badCommandFile_data();
    void badCommandFile();
};

void TestCommands::menuMap()
{
    HostServices services({QString(), QString(), false});
    ActionCommands *ac = services.actionCommands();
    const QVariantMap map = ac->getCommandsMap();
    QStringList names;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        // The map is keyed by menu key, not by the shown name, so each key is translated before
        // the names are compared.
        names << ac->getMenuNameFromKey(it.key());
        QVERIFY(!it.value().toList().isEmpty());
    }
    // The map's own (sorted) order is the menu order.
    QCOMPARE(names, (QStringList {"File", "Edit", "View", "Model", "Tools", "Help"}));
    QVERIFY(services.commands()->menus().first().commands.size() >= 5);
}

void TestCommands::commandShape()
{
    HostServices services({QString(), QString(), false});
    bool sawSub = false, sawSeparator = false;
    for (Command *c : services.commands()->allCommands()) {
        // These properties are read by name, so renaming one in Command compiles but fails here,
        // with the property name as the message.
        for (const char *p : {"name", "shortcut", "icon", "source", "bSubMenu", "bSeparator", "subMenuActionmodel",
                              "enabled", "visible"})
            QVERIFY2(c->property(p).isValid(), p);
        // The method must be known to the meta-object system to be callable by name; an ordinary
        // C++ method would give -1.
        QVERIFY(c->metaObject()->indexOfMethod("execute()") >= 0);
        sawSeparator |= c->hasSeparator();
        if (c->isSubMenu()) {
            sawSub = true;
            auto *model = qobject_cast<QAbstractItemModel *>(c->subMenuModel());
            QVERIFY(model && model->rowCount() > 0);
            const QHash<int, QByteArray> roles = model->roleNames();
            const QSet<QByteArray> names(roles.cbegin(), roles.cend());
            // Comparing sets makes this exact in both directions: a missing role fails, and so
            // does an extra one. The role numbers do not matter, since they are looked up by name
            // below.
            QCOMPARE(names,
                     (QSet<QByteArray> {"actionName", "actionIcon", "actionSeparator", "actionChecked", "actionItem"}));
            const QModelIndex first = model->index(0, 0);
            QVERIFY(!model->data(first, roles.key("actionName")).toString().isEmpty());
            QVERIFY(model->data(first, roles.key("actionItem")).value<QObject *>());
        }
    }
    // Without this the test would pass on a catalogue that has no submenu, because the checks
    // inside the branch would not run.
    QVERIFY(sawSub && sawSeparator);
}

void TestCommands::shortcutsAreUniqueKeySequences()
{
    HostServices services({QString(), QString(), false});
    QSet<QString> seen;
    for (Command *c : services.commands()->allCommands()) {
        // Entries whose id starts with "ctx." are left out, so a context entry may repeat the
        // shortcut of a menu command.
        if (c->shortcut().isEmpty() || c->id().startsWith("ctx."))
            continue;
        const QKeySequence seq(c->shortcut());
        // The text must survive a round trip through QKeySequence. "ctrl+n" would parse but come
        // back as "Ctrl+N", and so fail.
        QVERIFY2(!seq.isEmpty() && seq.toString() == c->shortcut(), qPrintable(c->shortcut()));
        QVERIFY2(!seen.contains(c->shortcut()), qPrintable("twice: " + c->shortcut()));
        seen << c->shortcut();
    }
    QVERIFY(seen.size() > 20);
}

void TestCommands::everyActionRuns()
{
    HostServices services({QString(), QString(), false});
    for (Command *c : services.commands()->allCommands()) {
        // An entry that opens a submenu needs no action of its own.
        if (c->isSubMenu())
            continue;
        QVERIFY2(!c->action().isEmpty(), qPrintable(c->id()));
        const QString action = c->action();
        if (action == "app:close" || action == "app:fullScreen")
            continue; // they act on the window and the process
        // The action is run directly and not through execute(), which does nothing for a disabled
        // command. All actions share one HostServices, so each meets the state left by those
        // before it.
        QVERIFY2(services.shell()->runAction(action, c->id()), qPrintable(c->id() + ": " + action));
    }
}

void TestCommands::executeChangesScene()
{
    HostServices services({QString(), QString(), false});
    QSignalSpy changed(services.scene(), &SceneModel::changed);
    services.commands()->command("model.add.cube")->execute();
    services.commands()->command("model.add.sphere")->execute();
    QCOMPARE(services.scene()->modelCount(), 2);
    // One change signal per added model: more would mean needless updates, fewer a missed one.
    QCOMPARE(changed.count(), 2);
    services.commands()->command("edit.selectAll")->execute();
    services.commands()->command("edit.delete")->execute();
    QCOMPARE(services.scene()->modelCount(), 0);

    QSignalSpy dialogs(services.shell(), &HostShell::dialogRequested);
    services.commands()->command("help.about")->execute();
    QCOMPARE(dialogs.count(), 1);
    QCOMPARE(dialogs.first().first().toString(), QString("aboutUsObj"));
}

void TestCommands::groupsExcludeEachOther()
{
    HostServices services({QString(), QString(), false});
    Command *dark = services.commands()->command("view.theme.dark");
    Command *light = services.commands()->command("view.theme.light");
    // The dark theme is the starting state, which the steps below rely on.
    QVERIFY(dark->isChecked() && !light->isChecked());
    auto *model = qobject_cast<SubMenuModel *>(services.commands()->command("view.theme")->subMenuModel());
    QSignalSpy rows(model, &QAbstractItemModel::dataChanged);
    light->execute();
    QVERIFY(light->isChecked());
    QVERIFY(!dark->isChecked());
    QCOMPARE(services.shell()->theme(), 1);
    // One execute() changes two entries, the light one going on and the dark one going off, and
    // the model has to announce both.
    QCOMPARE(rows.count(), 2);
    light->execute(); // a checked group entry stays checked
    QVERIFY(light->isChecked());
    Command *list = services.commands()->command("view.modelList");
    // This entry starts checked and belongs to no exclusive pair, so executing it clears the mark,
    // unlike the theme entry above.
    list->execute();
    QVERIFY(!list->isChecked());
    // A check mark the window follows by itself: toggled, without a notice.
    Command *wide = services.commands()->command("view.wideTools");
    QVERIFY(wide && wide->isCheckable() && !wide->isChecked());
    const QStringList notices = services.shell()->notices();
    wide->execute();
    QVERIFY(wide->isChecked());
    wide->execute();
    QVERIFY(!wide->isChecked());
    // The whole list is compared with the copy taken before, so a notice from either toggle would
    // show.
    QCOMPARE(services.shell()->notices(), notices);
}

void TestCommands::disabledCommandDoesNothing()
{
    HostServices services({QString(), QString(), false});
    Command *merge = services.commands()->command("ctx.merge");
    QVERIFY(!merge->isEnabled());
    QSignalSpy triggered(merge, &Command::triggered);
    // Calling execute() directly must respect the disabled state as well; a menu that greys out
    // the entry is not the only guard.
    merge->execute();
    QCOMPARE(triggered.count(), 0);
    services.scene()->addModel("cube");
    services.scene()->addModel("cone");
    // Two models, one of them selected: nothing to merge yet.
    QVERIFY(!merge->isEnabled());
    services.scene()->selectAll();
    QVERIFY(merge->isEnabled());
    merge->execute();
    // The count is 1 and not 2, which also confirms that the earlier call on the disabled command
    // emitted nothing.
    QCOMPARE(triggered.count(), 1);
    QCOMPARE(services.scene()->modelCount(), 1);
}

void TestCommands::contextMenu()
{
    HostServices services({QString(), QString(), false});
    const QVariantList map = services.rClickCommands()->getCommandsMap();
    QCOMPARE(map.size(), 1);
    const QVariantList list = map.first().toList();
    // Hidden and disabled commands stay in the list and carry their state as properties, so the
    // size equals that of the whole context catalogue.
    QCOMPARE(list.size(), services.commands()->contextCommands().size());
    bool hidden = false, disabled = false;
    for (const QVariant &v : list) {
        auto *c = qobject_cast<Command *>(v.value<QObject *>());
        QVERIFY(c);
        hidden |= !c->isVisible();
        disabled |= !c->isEnabled();
    }
    // In an empty scene at least one entry must be hidden and at least one disabled; it need not
    // be the same entry.
    QVERIFY(hidden && disabled);
}

void TestCommands::unknownAction()
{
    HostServices services({QString(), QString(), false});
    // The expectation is set before the call, and Qt Test fails the test if the warning does not
    // come.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Unknown command action \"teleport\""));
    QVERIFY(!services.shell()->runAction("teleport", "test"));
    QVERIFY(services.shell()->lastNotice().contains("Unknown command action"));
    // A known prefix is not enough: "scene:" with an unknown verb is refused just as a wholly
    // unknown action is.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Unknown command action \"scene:fly\""));
    QVERIFY(!services.shell()->runAction("scene:fly", "test"));
}

void TestCommands::badCommandFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("message");
    QTest::newRow("not JSON") << QByteArray("menus: none") << "not valid JSON";
    QTest::newRow("menu without key") << QByteArray("{\"menus\": [{\"name\": \"File\"}]}") << "a menu without key";
    QTest::newRow("command without id") << QByteArray(
        "{\"menus\": [{\"key\": \"f\", \"name\": \"File\", \"commands\": [{\"name\": \"x\"}]}]}")
                                        << "without id or name";
    // Entries of a submenu are held to the same rule as top-level commands, here through the
    // context menu part of the file.
    QTest::newRow("bad sub-entry") << QByteArray(
        "{\"contextMenu\": [{\"id\": \"a\", \"name\": \"A\", \"submenu\": [{}]}]}")
                                   << "without id or name";
}

void TestCommands::badCommandFile()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    CommandCatalogue catalogue;
    // The message is escaped so that it is matched as plain text and not as a pattern.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(message)));
    QVERIFY(!catalogue.loadData(content, "commands.json"));
    QVERIFY2(catalogue.errorString().contains(message), qPrintable(catalogue.errorString()));
    // A failed load leaves nothing half read. In the "command without id" row the menu itself is
    // valid, yet it must not remain.
    QVERIFY(catalogue.menus().isEmpty());
    QVERIFY(catalogue.contextCommands().isEmpty());
    // The menu adapter has to cope with an empty catalogue and return an empty map.
    ActionCommands ac(&catalogue, nullptr);
    QVERIFY(ac.getCommandsMap().isEmpty());
}

QTEST_MAIN(TestCommands)
#include "tst_commands.moc"

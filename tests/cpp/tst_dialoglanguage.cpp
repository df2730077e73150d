// SPDX-License-Identifier: MIT
// A language switch reaches open dialogs at once: their captions, the texts
// they built in script (country and colour names) and tool tips; English
// again restores every text. No warning or binding loop on the way.
#include "hostservices.h"
#include "languageswitch.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace {
// Filled by collect(), emptied just before the dialogs are created and expected to be empty at the
// end of the row.
QStringList messages;
QtMessageHandler previousHandler = nullptr;
// Notes everything above debug and info level, then hands each message on, so the normal test
// output stays complete.
void collect(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        messages << text;
    if (previousHandler)
        previousHandler(type, context, text);
}

} // namespace

// Each row builds its own services, engine and dialogs, reads the texts in English, switches to
// the row's language, and switches back. The texts are read through a script function in the test
// document, so they are what the live QML objects hold at that moment.
class TestDialogLanguage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(HostServices::loadModulePlugin());
        // Installed after the plug-in is loaded, so messages from loading it are not collected.
        previousHandler = qInstallMessageHandler(collect);
    }
    void cleanupTestCase() { qInstallMessageHandler(previousHandler); }
    void captionsFollow_data();
    void captionsFollow();
};

void TestDialogLanguage::captionsFollow_data()
{
    // The expected list is compared position by position with the array that texts() returns in
    // the document below; a text added there needs an entry in both rows and in the English list.
    QTest::addColumn<int>("language");
    QTest::addColumn<QStringList>("expected");
    // login title, China, upload title, first colour, shown colour, message
    // title, message, its yes button, the skin button's tool tip
    QTest::newRow("Simplified") << 1 << QStringList {"登录", "中国",          "上传模型", "渲染蓝色", "渲染蓝色",
                                                     "消息", "保存并退出？ ", "是",       "皮肤"};
    QTest::newRow("Traditional") << 2 << QStringList {"登入", "中國",          "上傳模型", "渲染藍色", "渲染藍色",
                                                      "訊息", "儲存並退出？ ", "是",       "外觀"};
}

void TestDialogLanguage::captionsFollow()
{
    QFETCH(int, language);
    QFETCH(QStringList, expected);
    // The services are declared before the engine and the root object after it. Destruction runs
    // in reverse, so the dialogs go first, then the engine, then the services it was given.
    HostServices services({QString(), QString(), false});
    QQmlEngine engine;
    HostServices::addModuleImportPath(&engine);
    services.install(&engine);
    auto *languages = services.contextObject<LanguageSwitch>(QStringLiteral("hostLanguage"));
    QVERIFY(languages);
    QQmlComponent component(&engine);
    // find() searches depth first by objectName and returns null if nothing matches. The country
    // is looked up by its key "86", so its place in the model does not matter. For the colour,
    // both the first model entry and the displayed text are returned, because a model could be
    // translated while the box still shows the old text. The upload dialog gets a one-entry list
    // on completion, so it is tested with data in it.
    component.setData(
        "import QtQuick 2.15\nimport QtQuick.Window 2.15\nimport \"qrc:/PlyvoUI/secondqml\"\n"
        "Window {\n"
        "    width: 300; height: 200; visible: true\n"
        "    property var login: LoginDlg { visible: true }\n"
        "    property var upload: UploadModelDlg { visible: true }\n"
        "    property var message: BasicMessageDialog { visible: true }\n"
        "    CusSkinButton { id: skin }\n"
        "    function texts() {\n"
        "        var area = null, colour = null\n"
        "        function find(item, name) {\n"
        "            if (item.objectName === name) return item\n"
        "            for (var i = 0; i < item.children.length; ++i) {\n"
        "                var f = find(item.children[i], name); if (f) return f }\n"
        "            return null }\n"
        "        area = find(login.contentItem, \"areaCodeBox\")\n"
        "        colour = find(upload.contentItem, \"renderColorBox\")\n"
        "        var country = \"\"\n"
        "        for (var i = 0; i < area.model.count; ++i)\n"
        "            if (area.model.get(i).key === \"86\") country = area.model.get(i).modelData\n"
        "        return [login.title, country, upload.title, colour.model.get(0).modelData, colour.displayText,\n"
        "                message.title, message.messageText, message.yesBtnText, skin.tipText]\n"
        "    }\n"
        "    Component.onCompleted: upload.insertListModeData(JSON.stringify({ code: 0, result: { list: [{ id: 1, "
        "name: \"Toys\" }] } }), false)\n"
        "}\n",
        QUrl(QStringLiteral("qrc:/test/DialogLanguage.qml")));
    messages.clear();
    std::unique_ptr<QObject> root(component.create());
    QVERIFY2(root, qPrintable(component.errorString()));
    auto *window = qobject_cast<QQuickWindow *>(root.get());
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // Calls the script function afresh each time, so no text is kept from before a switch. An
    // untyped QML function returns a QVariant, which is then turned into a string list.
    auto texts = [&root] {
        QVariant v;
        QMetaObject::invokeMethod(root.get(), "texts", Q_RETURN_ARG(QVariant, v));
        return v.toStringList();
    };
    const QStringList english {
        "Login", "China", "Upload Model", "Rendering Blue", "Rendering Blue", "Message", "Save and exit ? ",
        "yes",   "skin"};
    QCOMPARE(texts(), english);

    QVERIFY(languages->setLanguage(language));
    // No wait stands between the switch and this reading, so a text that would change only on a
    // later pass of the event loop fails here.
    QCOMPARE(texts(), expected);
    // Language 0 is English, the one the dialogs started in, so the same list has to match again.
    QVERIFY(languages->setLanguage(0));
    QCOMPARE(texts(), english);
    QTest::qWait(50); // check box captions follow once bindings have settled
    // Checked last, so it covers creating the dialogs, both switches and the settling time.
    QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
}

QTEST_MAIN(TestDialogLanguage)
#include "tst_dialoglanguage.moc"

import QtQuick 2.15
import QtTest 1.2

// Every component of the bundle, reached every way a host or a component
// reaches it, builds without a warning (the runner turns component warnings
// into failures) in the runner's theme.
TestCase {
    id: testCase
    name: "Smoke"
    when: windowShown
    width: 800
    height: 600

    function singletonNames() {
        var names = {}
        for (var i = 0; i < plyvoRegistry.length; ++i)
            if (plyvoRegistry[i].singleton)
                names[plyvoRegistry[i].name] = true
        return names
    }

    function rowsOrPlaceholder(rows) {
        return rows.length > 0 ? rows : [{ tag: "empty", empty: true }]
    }

    function test_componentFile_data() {
        var singletons = singletonNames()
        var rows = []
        for (var i = 0; i < plyvoComponentUrls.length; ++i) {
            var url = plyvoComponentUrls[i]
            var base = url.substring(url.lastIndexOf("/") + 1, url.length - 4)
            if (!singletons[base])
                rows.push({ tag: url.substring("qrc:/PlyvoUI/".length), url: url })
        }
        return rowsOrPlaceholder(rows)
    }

    function test_componentFile(data) {
        if (data.empty)
            skip("no component files yet")
        var component = Qt.createComponent(data.url)
        verify(component.status === Component.Ready, component.errorString())
        var object = createTemporaryObject(component, testCase)
        verify(object !== null, data.url + " did not instantiate")
        wait(0) // let deferred bindings and Component.onCompleted handlers run
    }

    function test_registeredType_data() {
        var rows = []
        for (var i = 0; i < plyvoRegistry.length; ++i)
            rows.push({ tag: plyvoRegistry[i].name, entry: plyvoRegistry[i] })
        return rowsOrPlaceholder(rows)
    }

    function test_registeredType(data) {
        if (data.empty)
            skip("no registered types yet")
        var entry = data.entry
        compare(entry.version, "1.0")
        compare(entry.path.substring(entry.path.lastIndexOf("/") + 1), entry.name + ".qml")
        var object
        if (entry.singleton) {
            object = createTemporaryQmlObject("import QtQml 2.15\nimport PlyvoUI 1.0\nQtObject { property var instance: "
                                              + entry.name + " }", testCase)
            verify(object.instance !== null && object.instance !== undefined)
        } else {
            object = createTemporaryQmlObject("import PlyvoUI 1.0\n" + entry.name + " {}", testCase)
            verify(object !== null)
        }
    }

    // A registered name means the same component file (and a singleton the
    // same instance) through the module import, the registry folder import
    // and the component's own folder import.
    function test_sameComponentEveryImport_data() {
        return test_registeredType_data()
    }

    function test_sameComponentEveryImport(data) {
        if (data.empty)
            skip("no registered types yet")
        var entry = data.entry
        var folder = entry.path.substring(0, entry.path.lastIndexOf("/"))
        var imports = ["import PlyvoUI 1.0", "import \"qrc:/PlyvoUI\"", "import \"qrc:/PlyvoUI/" + folder + "\""]
        var seen = []
        for (var i = 0; i < imports.length; ++i) {
            var object
            if (entry.singleton) {
                object = createTemporaryQmlObject("import QtQml 2.15\n" + imports[i]
                                                  + "\nQtObject { property var instance: " + entry.name + " }", testCase)
                seen.push(object.instance)
            } else {
                object = createTemporaryQmlObject(imports[i] + "\n" + entry.name + " {}", testCase)
                var text = String(object)
                seen.push(text.substring(0, text.indexOf("(")))
            }
        }
        compare(seen[1], seen[0], imports[1])
        compare(seen[2], seen[0], imports[2])
    }

    function test_moduleItemType() {
        var object = createTemporaryQmlObject("import PlyvoUI 1.0\nPlyvoUI {}", testCase)
        verify(object !== null)
        verify(String(object).indexOf("PlyvoUI") === 0)
    }
}

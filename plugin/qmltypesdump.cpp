// SPDX-License-Identifier: MIT
// Writes the type description (plugins.qmltypes) of the PlyvoUI import folder
// for QML tooling: the module's C++ item and every entry of its registry, with
// the properties, signals and functions each component declares.
//
//   plyvo-qmltypes IMPORT_DIR OUTPUT
//
// IMPORT_DIR holds PlyvoUI/qmldir and the plug-in. Every type is created once
// (run it under the offscreen platform) to read its meta object.
#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QTextStream>

#include <map>
#include <memory>

namespace {
// Loads the PlyvoUI module into a QML engine, creates an object for each registry entry and prints
// what the objects' meta objects reveal. main() first instantiates the module's own item, because
// that makes the resource bundle readable; readRegistry() and importedModules() both depend on it.
// All objects are created before any output, so that Writer can translate the engine's class names
// into component names wherever one type mentions another. The objects must stay alive until the
// last composite() call, and they are released before the engine.
struct RegistryEntry
{
    QString name;
    QString version;
    QString file; // relative to the bundle's PlyvoUI folder
    bool singleton = false;
};

// Accepts "Name 1.0 File.qml" and "singleton Name 1.0 File.qml". Blank lines, comments and
// two-word lines fall out through the length and '#' tests. If the registry cannot be opened the
// list is empty, which main() reports as an error.
QList<RegistryEntry> readRegistry()
{
    QList<RegistryEntry> entries;
    QFile file(QStringLiteral(":/PlyvoUI/qmldir"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return entries;
    while (!file.atEnd()) {
        const QStringList parts = QString::fromUtf8(file.readLine()).simplified().split(QLatin1Char(' '));
        if (parts.size() < 3 || parts.first().startsWith(QLatin1Char('#')))
            continue;
        RegistryEntry e;
        e.singleton = parts.first() == QLatin1String("singleton");
        // The leading keyword shifts the three fields by one, so a singleton line needs four
        // words, hence the second length check.
        const int at = e.singleton ? 1 : 0;
        if (parts.size() < at + 3)
            continue;
        e.name = parts.at(at);
        e.version = parts.at(at + 1);
        e.file = parts.at(at + 2);
        entries << e;
    }
    return entries;
}

// The modules the components import, as the tooling's dependencies.
QStringList importedModules()
{
    QSet<QString> found;
    // Only module imports with a version match. An import of a quoted directory or script is
    // passed over, and an alias after the version is ignored: "import QtQuick 2.15 as Q" gives
    // "QtQuick 2.15".
    static const QRegularExpression importLine(QStringLiteral("^import\\s+([A-Za-z][A-Za-z0-9.]*)\\s+(\\d+\\.\\d+)"),
                                               QRegularExpression::MultilineOption);
    QDirIterator it(QStringLiteral(":/PlyvoUI"), {QStringLiteral("*.qml")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        auto m = importLine.globalMatch(QString::fromUtf8(f.readAll()));
        while (m.hasNext()) {
            const auto match = m.next();
            if (match.captured(1) != QLatin1String("PlyvoUI"))
                found.insert(match.captured(1) + QLatin1Char(' ') + match.captured(2));
        }
    }
    QStringList list = found.values();
    // A QSet has no dependable order; sorting keeps the output the same from run to run.
    list.sort();
    return list;
}

// The QML engine puts these markers into the class names it generates for types declared in QML,
// as in "Button_QMLTYPE_3". A name without them is taken for a C++ class, which is where
// composite() stops climbing.
bool isQmlLevel(const QMetaObject *mo)
{
    const QByteArray name(mo->className());
    return name.contains("_QMLTYPE_") || name.contains("_QML_");
}

// Backslashes are doubled before quotes are escaped; the other way round, the backslash added in
// front of each quote would itself be doubled.
QString quoted(const QString &s)
{
    QString out = s;
    out.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('"'), QLatin1String("\\\""));
    return QLatin1Char('"') + out + QLatin1Char('"');
}

// Formats the description onto a stream it does not own. compositeNames has to be complete before
// the first composite() call, because a component may refer to one that comes later in the
// registry.
class Writer
{
public:
    explicit Writer(QTextStream *out) : m_out(out) { }

    // Maps the class names of the components' own meta objects to their
    // type names, so that a property of a component type names the type.
    std::map<QByteArray, QString> compositeNames;

    // Strips the wrapping from a meta-object type name and reports it through the two flags, which
    // are reset on each call so callers can reuse them. "Button_QMLTYPE_3*" sets pointer and then
    // looks up "Button_QMLTYPE_3" in compositeNames.
    QString typeOf(QByteArray type, bool *pointer, bool *list) const
    {
        *pointer = false;
        *list = false;
        if (type.startsWith("QQmlListProperty<") && type.endsWith('>')) {
            // The prefix has 17 characters and the closing '>' is one more, so
            // "QQmlListProperty<QObject>" leaves "QObject".
            type = type.mid(17, type.size() - 18);
            *list = true;
        }
        if (type.endsWith('*')) {
            type.chop(1);
            *pointer = true;
        }
        const auto found = compositeNames.find(type);
        if (found != compositeNames.end())
            return found->second;
        // A generated name that belongs to no registry entry would mean nothing to a reader of the
        // output, so the general base type stands in for it.
        if (type.contains("_QMLTYPE_") || type.contains("_QML_"))
            return QStringLiteral("QObject");
        return QString::fromLatin1(type);
    }

    void line(int indent, const QString &text) { *m_out << QString(indent * 4, QLatin1Char(' ')) << text << '\n'; }

    void property(int indent, const QMetaProperty &p)
    {
        bool pointer = false;
        bool list = false;
        // typeOf() sets pointer and list while this text is built, so the flags may be tested only
        // afterwards. The two-string arg() replaces both places at once, so a '%' in the name is
        // not taken for a placeholder.
        QString text = QStringLiteral("Property { name: %1; type: %2")
                           .arg(quoted(QString::fromLatin1(p.name())), quoted(typeOf(p.typeName(), &pointer, &list)));
        if (list)
            text += QStringLiteral("; isList: true");
        // List properties have no setter in the meta object, yet QML can still fill them, so they
        // are not marked read-only.
        if (!p.isWritable() && !list)
            text += QStringLiteral("; isReadonly: true");
        if (pointer)
            text += QStringLiteral("; isPointer: true");
        line(indent, text + QStringLiteral(" }"));
    }

    void method(int indent, const QMetaMethod &m)
    {
        const bool signal = m.methodType() == QMetaMethod::Signal;
        const QString name = QString::fromLatin1(m.name());
        const QList<QByteArray> types = m.parameterTypes();
        const QList<QByteArray> names = m.parameterNames();
        const QByteArray ret = m.typeName();
        // The return type of a signal is never written, whatever the meta object says.
        const bool hasReturn = !signal && !ret.isEmpty() && ret != "void";
        if (types.isEmpty() && !hasReturn) {
            line(indent, QStringLiteral("%1 { name: %2 }").arg(signal ? "Signal" : "Method", quoted(name)));
            return;
        }
        line(indent, QStringLiteral("%1 {").arg(signal ? "Signal" : "Method"));
        line(indent + 1, QStringLiteral("name: %1").arg(quoted(name)));
        bool pointer = false;
        bool list = false;
        if (hasReturn)
            line(indent + 1, QStringLiteral("type: %1").arg(quoted(typeOf(ret, &pointer, &list))));
        // The flags are refilled for each parameter. value() yields an empty name if there are
        // fewer names than types.
        for (int i = 0; i < types.size(); ++i) {
            const QString type = typeOf(types.at(i), &pointer, &list);
            line(indent + 1,
                 QStringLiteral("Parameter { name: %1; type: %2%3 }")
                     .arg(quoted(QString::fromLatin1(names.value(i))), quoted(type),
                          pointer ? QStringLiteral("; isPointer: true") : QString()));
        }
        line(indent, QStringLiteral("}"));
    }

    // The members the component's own levels declare (a component built on
    // another component lists both), over the first C++ type as prototype.
    void composite(const RegistryEntry &e, const QObject *object)
    {
        // With a null object, no levels are collected, the prototype falls back to QObject and
        // just the header fields are written, so the type name stays known to the tooling.
        const QMetaObject *mo = object ? object->metaObject() : nullptr;
        QList<const QMetaObject *> levels;
        // The walk starts at the most derived level. Prepending puts the base component first, and
        // mo ends on the first C++ class, which becomes the prototype.
        while (mo && isQmlLevel(mo)) {
            levels.prepend(mo);
            mo = mo->superClass();
        }
        const QString exported = QStringLiteral("PlyvoUI/%1 %2").arg(e.name, e.version);
        line(1, QStringLiteral("Component {"));
        line(2, QStringLiteral("name: %1").arg(quoted(exported)));
        line(2, QStringLiteral("prototype: %1").arg(quoted(QString::fromLatin1(mo ? mo->className() : "QObject"))));
        line(2, QStringLiteral("exports: [%1]").arg(quoted(exported)));
        line(2, QStringLiteral("exportMetaObjectRevisions: [0]"));
        line(2, QStringLiteral("isComposite: true"));
        if (e.singleton) {
            line(2, QStringLiteral("isCreatable: false"));
            line(2, QStringLiteral("isSingleton: true"));
        }
        if (object) {
            // The lookup also finds class info inherited from C++. Only an index at or beyond the
            // offset of the lowest QML level was declared by the component itself; an inherited
            // default already comes with the prototype.
            const int at = object->metaObject()->indexOfClassInfo("DefaultProperty");
            if (at >= 0 && !levels.isEmpty() && at >= levels.first()->classInfoOffset())
                line(2,
                     QStringLiteral("defaultProperty: %1")
                         .arg(quoted(QString::fromLatin1(object->metaObject()->classInfo(at).value()))));
        }
        // Shared by all levels, so a property declared again further up is written once, as the
        // base component declares it.
        QSet<QByteArray> seen;
        for (const QMetaObject *level : qAsConst(levels)) {
            // Change signals follow from their properties and are left out of the signal list.
            // Both the notify index and the loop index below count from the root class, so they
            // compare directly. The signal is noted even when its property is skipped for a "__"
            // name.
            QSet<int> notifiers;
            for (int i = level->propertyOffset(); i < level->propertyCount(); ++i) {
                const QMetaProperty p = level->property(i);
                if (p.hasNotifySignal())
                    notifiers.insert(p.notifySignalIndex());
                if (!seen.contains(p.name()) && !QByteArray(p.name()).startsWith("__")) {
                    seen.insert(p.name());
                    property(2, p);
                }
            }
            for (int i = level->methodOffset(); i < level->methodCount(); ++i) {
                const QMetaMethod m = level->method(i);
                if (notifiers.contains(i) || m.name().startsWith("__") || m.access() == QMetaMethod::Private)
                    continue;
                if (m.methodType() == QMetaMethod::Signal || m.methodType() == QMetaMethod::Slot
                    || m.methodType() == QMetaMethod::Method)
                    method(2, m);
            }
        }
        line(1, QStringLiteral("}"));
    }

private:
    QTextStream *m_out;
};
} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    // Read from the application object, which has already removed the options Qt handles itself,
    // such as -platform. The program name counts as the first of the three.
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        QTextStream(stderr) << "usage: plyvo-qmltypes IMPORT_DIR OUTPUT\n";
        // Exit status 2 means wrong usage, 1 a failure to load or write, 0 a written file.
        return 2;
    }
    QQmlEngine engine;
    engine.addImportPath(args.at(1));
    QObject::connect(&engine, &QQmlEngine::warnings, [](const QList<QQmlError> &warnings) {
        for (const QQmlError &w : warnings)
            QTextStream(stderr) << "plyvo-qmltypes: " << w.toString() << '\n';
    });

    // Loading the module brings the bundle (and its registry) in.
    QQmlComponent loader(&engine);
    loader.setData("import PlyvoUI 1.0\nPlyvoUI {}\n", QUrl(QStringLiteral("qrc:/plyvo-qmltypes/Load.qml")));
    std::unique_ptr<QObject> item(loader.create());
    if (!item) {
        QTextStream(stderr) << "plyvo-qmltypes: the module does not load: " << loader.errorString();
        return 1;
    }
    const QList<RegistryEntry> registry = readRegistry();
    if (registry.isEmpty()) {
        QTextStream(stderr) << "plyvo-qmltypes: the bundle registry is empty or missing\n";
        return 1;
    }

    // owned keeps the created objects alive, while objects only borrows pointers. The latter runs
    // parallel to the registry, so a failed entry is stored as null instead of being left out.
    std::vector<std::unique_ptr<QObject>> owned;
    QList<QObject *> objects;
    for (const RegistryEntry &e : registry) {
        QObject *object = nullptr;
        // A singleton cannot be created from its file like an ordinary component. A small holder
        // object names it in a property instead, and the pointer is read back from there; the
        // instance itself belongs to the engine.
        if (e.singleton) {
            QQmlComponent c(&engine);
            c.setData(QStringLiteral("import QtQml 2.15\nimport PlyvoUI 1.0\nQtObject { property QtObject s: %1 }\n")
                          .arg(e.name)
                          .toUtf8(),
                      QUrl(QStringLiteral("qrc:/plyvo-qmltypes/Singleton.qml")));
            std::unique_ptr<QObject> holder(c.create());
            if (holder)
                object = holder->property("s").value<QObject *>();
            if (!object)
                QTextStream(stderr) << "plyvo-qmltypes: " << e.name << " not reached: " << c.errorString();
            owned.push_back(std::move(holder));
        } else {
            QQmlComponent c(&engine, QUrl(QStringLiteral("qrc:/PlyvoUI/") + e.file));
            std::unique_ptr<QObject> created(c.create());
            object = created.get();
            if (!object)
                QTextStream(stderr) << "plyvo-qmltypes: " << e.name << " not created: " << c.errorString();
            owned.push_back(std::move(created));
        }
        objects << object;
    }

    // Writes go to a temporary file until commit(), so an earlier description survives when the
    // run ends before that.
    QSaveFile file(args.at(2));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        QTextStream(stderr) << "plyvo-qmltypes: cannot write " << args.at(2) << '\n';
        return 1;
    }
    QTextStream out(&file);
    Writer writer(&out);
    for (int i = 0; i < registry.size(); ++i) {
        if (objects.at(i))
            writer.compositeNames[objects.at(i)->metaObject()->className()] = registry.at(i).name;
    }
    out << "import QtQuick.tooling 1.2\n\n"
           "// The types of the PlyvoUI module, for QML tooling only.\n"
           "// Written at build time by plyvo-qmltypes.\n\n"
           "Module {\n";
    QStringList deps;
    for (const QString &m : importedModules())
        deps << quoted(m);
    writer.line(1, QStringLiteral("dependencies: [%1]").arg(deps.join(QStringLiteral(", "))));
    // The module's C++ item is described by fixed text; no meta object is read for it.
    writer.line(1, QStringLiteral("Component {"));
    writer.line(2, QStringLiteral("name: \"PlyvoUI\""));
    writer.line(2, QStringLiteral("defaultProperty: \"data\""));
    writer.line(2, QStringLiteral("prototype: \"QQuickItem\""));
    writer.line(2, QStringLiteral("exports: [\"PlyvoUI/PlyvoUI 1.0\"]"));
    writer.line(2, QStringLiteral("exportMetaObjectRevisions: [0]"));
    writer.line(1, QStringLiteral("}"));
    for (int i = 0; i < registry.size(); ++i)
        writer.composite(registry.at(i), objects.at(i));
    out << "}\n";
    // The stream has its own buffer and outlives the commit below, so without this flush the end
    // of the text would miss the file.
    out.flush();
    // Windows and pop-ups created above go before the engine.
    owned.clear();
    return file.commit() ? 0 : 1;
}

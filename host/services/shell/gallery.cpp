// SPDX-License-Identifier: MIT
#include "gallery.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSaveFile>
#include <QUrl>

#include <cmath>
#include <memory>

namespace {
// Renders the QML components found in the resources to PNG files, in the dark and the light theme,
// and writes an HTML index of them. run() drives it: entries() lists the components, setTheme()
// switches the shared theme, render() shows each one in a window and grabs it, and indexHtml()
// lays out the collected rows. Windows are really shown and the event loop is pumped by hand, so
// this has to run on the GUI thread. Problems are gathered in the failures list, and a component
// that fails does not stop the others.
bool isSingleton(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened counts as an ordinary component.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    // "pragma Singleton" stands before the root object.
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        if (line.startsWith("pragma Singleton"))
            return true;
        if (line.endsWith('{'))
            return false;
    }
    return false;
}

void settle(int ms)
{
    QElapsedTimer t;
    t.start();
    // Pumps events for the whole time even if none are waiting. With 0 the loop would not run at
    // all, which is why callers that just want one round pass 1.
    while (t.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // processEvents() leaves out objects queued by deleteLater(), so these are delivered
        // explicitly.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A fixture that builds its content over time (asynchronous creation) has
// a property galleryReady that turns true when it is done; the picture waits
// for it, at most ten seconds. Meanwhile the window drives the engine's
// asynchronous creations.
void waitUntilReady(QQmlEngine *engine, QObject *root, QQuickWindow *window)
{
    // An invalid QVariant means the root has no such property, and there is nothing to wait for.
    if (!root->property("galleryReady").isValid())
        return;
    // A controller that is already installed is left in charge; only one set here is taken away
    // again below.
    const bool drive = !engine->incubationController();
    if (drive)
        engine->setIncubationController(window->incubationController());
    QElapsedTimer t;
    t.start();
    while (!root->property("galleryReady").toBool() && t.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    if (!root->property("galleryReady").toBool())
        qWarning("gallery: %s not ready after 10 s", qPrintable(root->objectName()));
    // The controller belongs to a window that is about to go, so the engine must not stay tied to
    // it.
    if (drive)
        engine->setIncubationController(nullptr);
}

QImage grab(QQuickWindow *window)
{
    // Gives bindings, layout and the first frames time to happen before the window is grabbed.
    settle(30);
    QImage image = window->grabWindow();
    return image;
}
} // namespace

bool Gallery::isFlat(const QImage &image)
{
    // A null image is a failed grab, which render() reports itself, not a flat picture.
    if (image.isNull())
        return false;
    // In this format a pixel is one 32-bit QRgb, which the cast of the scan line below relies on.
    const QImage rgb = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb first = rgb.pixel(0, 0);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            if (line[x] != first)
                return false;
        }
    }
    return true;
}

QList<Gallery::Entry> Gallery::entries()
{
    QList<Entry> list;
    for (const QString &folder : {QStringLiteral(":/PlyvoUI/qml"), QStringLiteral(":/PlyvoUI/secondqml")}) {
        QDirIterator it(folder, {QStringLiteral("*.qml")}, QDir::Files);
        while (it.hasNext()) {
            const QString path = it.next();
            // Singletons cannot be created as components, so they get no entry.
            if (isSingleton(path))
                continue;
            Entry e;
            e.name = QFileInfo(path).completeBaseName();
            e.folder = folder.mid(folder.lastIndexOf(QLatin1Char('/')) + 1);
            e.file = e.folder + QLatin1Char('/') + QFileInfo(path).fileName();
            // For ":/PlyvoUI/qml/Foo.qml" the name is "Foo", the folder "qml" and the file
            // "qml/Foo.qml". If ":/gallery/Foo.qml" exists it is loaded instead, as
            // "qrc:/gallery/Foo.qml"; otherwise the URL is "qrc" plus the component's own path.
            const QString fixture = QStringLiteral(":/gallery/%1.qml").arg(e.name);
            e.fixture = QFile::exists(fixture);
            e.url = QStringLiteral("qrc") + (e.fixture ? fixture : path);
            list << e;
        }
    }
    // QDirIterator promises no order, so the list is sorted to keep runs comparable.
    std::sort(list.begin(), list.end(), [](const Entry &a, const Entry &b) { return a.name < b.name; });
    return list;
}

QHash<QString, QString> Gallery::registryNames()
{
    QHash<QString, QString> names;
    QFile file(QStringLiteral(":/PlyvoUI/qmldir"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return names;
    while (!file.atEnd()) {
        // simplified() collapses runs of blanks and tabs, so splitting at single spaces gives no
        // empty parts between words.
        QStringList parts = QString::fromUtf8(file.readLine()).simplified().split(QLatin1Char(' '));
        if (!parts.isEmpty() && parts.first() == QLatin1String("singleton"))
            parts.removeFirst();
        // Type lines have three parts once "singleton" is gone. Blank lines and two-word lines
        // such as a module statement drop out here.
        if (parts.size() != 3 || parts.first().startsWith(QLatin1Char('#')))
            continue;
        // "Foo 1.0 qml/Foo.qml" is stored as "qml/Foo.qml" -> "Foo 1.0", keyed like Entry::file so
        // that run() can look it up. A later line for the same file replaces the earlier one.
        names.insert(parts.at(2), parts.at(0) + QLatin1Char(' ') + parts.at(1));
    }
    return names;
}

QString Gallery::indexHtml(const QList<IndexRow> &rows)
{
    // Text is HTML-escaped; whatever goes into a link is percent-encoded first, so a blank in a
    // file name becomes "%20".
    const auto text = [](const QString &s) { return s.toHtmlEscaped(); };
    const auto link
        = [](const QString &file) { return QString::fromLatin1(QUrl::toPercentEncoding(file)).toHtmlEscaped(); };
    // QMap keeps the folders sorted, so the navigation and the sections come out in the same
    // order.
    QMap<QString, QList<IndexRow>> byFolder;
    for (const IndexRow &r : rows)
        byFolder[r.folder].append(r);
    for (auto &list : byFolder)
        std::sort(list.begin(), list.end(), [](const IndexRow &a, const IndexRow &b) { return a.name < b.name; });

    QString html = QStringLiteral(
        "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
        "<title>PlyvoUI gallery</title>\n<style>\n"
        "body { font-family: sans-serif; margin: 2em; background: #f4f4f4; color: #222; }\n"
        "section { background: #fff; margin: 1em 0; padding: 0.5em 1em 1em; border: 1px solid #ccc; }\n"
        ".pictures { display: flex; gap: 1em; align-items: flex-start; flex-wrap: wrap; }\n"
        "figure { margin: 0; } figcaption { font-size: small; color: #555; }\n"
        "img { max-width: 100%; border: 1px solid #999; }\n"
        ".registry code { background: #eee; padding: 0 0.3em; } .none { color: #777; }\n"
        "</style>\n</head>\n<body>\n<h1>PlyvoUI gallery</h1>\n");
    html += QStringLiteral("<p>%1 components, each in the dark and the light theme.</p>\n<nav><ul>\n").arg(rows.size());
    for (auto it = byFolder.cbegin(); it != byFolder.cend(); ++it)
        html += QStringLiteral("<li><a href=\"#folder-%1\">%2</a> (%3)</li>\n")
                    .arg(link(it.key()), text(it.key()))
                    .arg(it.value().size());
    html += QStringLiteral("</ul></nav>\n");
    for (auto it = byFolder.cbegin(); it != byFolder.cend(); ++it) {
        html += QStringLiteral("<h2 id=\"folder-%1\">%2</h2>\n").arg(link(it.key()), text(it.key()));
        for (const IndexRow &r : it.value()) {
            html += QStringLiteral("<section id=\"%1\">\n<h3>%2</h3>\n").arg(link(r.name), text(r.name));
            if (r.registryName.isEmpty())
                html += QStringLiteral("<p class=\"registry none\">Not in the type registry</p>\n");
            else
                html += QStringLiteral("<p class=\"registry\">Registered as <code>%1</code></p>\n")
                            .arg(text(r.registryName));
            html += QStringLiteral("<div class=\"pictures\">\n");
            const QPair<QString, QString> pictures[]
                = {{QStringLiteral("Dark"), r.darkPicture}, {QStringLiteral("Light"), r.lightPicture}};
            for (const auto &p : pictures) {
                // A theme without a picture is left out, so a component that was never drawn shows
                // only its note.
                if (p.second.isEmpty())
                    continue;
                // All texts go into a single arg() call, which fills the places in one pass; a
                // "%20" inside an encoded name is then not mistaken for a place marker.
                html += QStringLiteral(
                            "<figure><img src=\"%1\" alt=\"%2, %3 theme\"><figcaption>%4</figcaption></figure>\n")
                            .arg(link(p.second), text(r.name), p.first.toLower(), p.first);
            }
            html += QStringLiteral("</div>\n");
            for (const IndexRow::Case &c : r.cases) {
                html += QStringLiteral("<h4>%1</h4>\n<div class=\"pictures\">\n").arg(text(c.caption));
                const QPair<QString, QString> casePictures[]
                    = {{QStringLiteral("Dark"), c.darkPicture}, {QStringLiteral("Light"), c.lightPicture}};
                for (const auto &p : casePictures) {
                    if (p.second.isEmpty())
                        continue;
                    html += QStringLiteral("<figure><img src=\"%1\" alt=\"%2, %3, %4 "
                                           "theme\"><figcaption>%5</figcaption></figure>\n")
                                .arg(link(p.second), text(r.name), text(c.caption), p.first.toLower(), p.first);
                }
                html += QStringLiteral("</div>\n");
            }
            if (!r.note.isEmpty())
                html += QStringLiteral("<p class=\"none\">%1</p>\n").arg(text(r.note));
            html += QStringLiteral("</section>\n");
        }
    }
    html += QStringLiteral("</body>\n</html>\n");
    return html;
}

bool Gallery::setTheme(QQmlEngine *engine, int theme)
{
    // Without this file the theme cannot be switched, and the caller goes on with the current one.
    if (!QFile::exists(QStringLiteral(":/PlyvoUI/qml/Constants.qml")))
        return false;
    QQmlComponent themer(engine);
    // Constants is reached through a small QML object because C++ has no type for it here. The
    // theme outlives this helper, since the singleton belongs to the engine.
    themer.setData(QByteArrayLiteral("import QtQml 2.15\nimport PlyvoUI 1.0\n"
                                     "QtObject { function apply(t) { Constants.currentTheme = t } }\n"),
                   QUrl(QStringLiteral("qrc:/host-gallery/Themer.qml")));
    std::unique_ptr<QObject> obj(themer.create());
    if (!obj) {
        qWarning("gallery: theme not set: %s", qPrintable(themer.errorString()));
        return false;
    }
    // Parameters of QML functions without declared types are passed as QVariant.
    QMetaObject::invokeMethod(obj.get(), "apply", Q_ARG(QVariant, theme));
    return true;
}

QImage Gallery::render(QQmlEngine *engine, const Entry &entry, QString *error, bool *nonVisual)
{
    if (nonVisual)
        *nonVisual = false;
    QQmlComponent component(engine, QUrl(entry.url));
    if (component.isError()) {
        *error = component.errorString().trimmed();
        return QImage();
    }
    // Declared before the object, so the object is destroyed first and never outlives its context.
    QQmlContext context(engine->rootContext());
    std::unique_ptr<QObject> object(component.create(&context));
    if (!object) {
        *error = component.errorString().trimmed();
        return QImage();
    }
    QImage image;
    if (auto *window = qobject_cast<QQuickWindow *>(object.get())) {
        // A window without a useful size grows to at least 320 by 200; one of 10 by 400 becomes
        // 320 by 400.
        if (window->width() < 16 || window->height() < 16)
            window->resize(qMax(window->width(), 320), qMax(window->height(), 200));
        window->setFlags(window->flags() | Qt::FramelessWindowHint);
        window->setModality(Qt::NonModal);
        window->show();
        waitUntilReady(engine, window, window);
        image = grab(window);
        window->hide();
    } else if (auto *item = qobject_cast<QQuickItem *>(object.get())) {
        QQuickWindow host;
        // An item that draws nothing leaves just this grey, which isFlat() then detects.
        host.setColor(QColor(QStringLiteral("#808080")));
        // An explicit size goes before the implicit one, and 200 by 100 stands in for a missing
        // side: no width but a height of 30 gives 200 by 30.
        qreal w = item->width() > 0 ? item->width() : item->implicitWidth();
        qreal h = item->height() > 0 ? item->height() : item->implicitHeight();
        if (w < 1 || h < 1) {
            w = w < 1 ? 200 : w;
            h = h < 1 ? 100 : h;
        }
        // Limits the picture to between 16 by 16 and 1920 by 1080. Rounding up the window keeps a
        // fractional item whole: 120.4 wide gets a window of 121.
        w = qBound<qreal>(16, w, 1920);
        h = qBound<qreal>(16, h, 1080);
        item->setSize(QSizeF(w, h));
        item->setParentItem(host.contentItem());
        host.resize(int(std::ceil(w)), int(std::ceil(h)));
        host.setFlags(Qt::FramelessWindowHint);
        host.show();
        waitUntilReady(engine, item, &host);
        image = grab(&host);
        // The item is owned by the object pointer and outlives this window, so it is detached
        // before the window goes.
        item->setParentItem(nullptr);
        host.hide();
    } else if (object->inherits("QQuickPopup")) {
        // Pop-ups (menus, tool tips) are shown open in a window of their size.
        QQuickWindow host;
        host.setColor(QColor(QStringLiteral("#808080")));
        // The extra 20 pixels and the position 10, 10 leave a margin of 10 on each side: an
        // implicit width of 200 gives a window 220 wide.
        const qreal w = qBound<qreal>(16, object->property("implicitWidth").toReal(), 1920);
        const qreal h = qBound<qreal>(16, object->property("implicitHeight").toReal(), 1080);
        host.resize(int(std::ceil(w)) + 20, int(std::ceil(h)) + 20);
        host.setFlags(Qt::FramelessWindowHint);
        // A pop-up needs a parent item inside a window before it can open.
        object->setProperty("parent", QVariant::fromValue(host.contentItem()));
        object->setProperty("x", 10);
        object->setProperty("y", 10);
        host.show();
        QMetaObject::invokeMethod(object.get(), "open");
        image = grab(&host);
        QMetaObject::invokeMethod(object.get(), "close");
        host.hide();
        // Destroyed here, while the window whose content item is its parent still exists.
        object.reset();
    } else {
        *error = QStringLiteral("the root object is not visual");
        // Lets the caller tell a component with nothing to draw from one that failed to load.
        if (nonVisual)
            *nonVisual = true;
        return QImage();
    }
    if (image.isNull())
        *error = QStringLiteral("the window could not be grabbed");
    // Does nothing for a pop-up, which is already gone. The short settle() then carries out
    // pending deletions before the next component is created.
    object.reset();
    settle(1);
    return image;
}

int Gallery::run(QQmlEngine *engine, const QString &dir, QStringList *failures)
{
    if (!QDir().mkpath(dir)) {
        failures->append(QStringLiteral("cannot create %1").arg(dir));
        return 0;
    }
    const QList<Entry> list = entries();
    const QHash<QString, QString> registry = registryNames();
    QList<IndexRow> rows;
    for (const Entry &e : list) {
        IndexRow row;
        row.name = e.name;
        row.folder = e.folder;
        row.registryName = registry.value(e.file);
        // rows runs parallel to list: the loops below pair them by index, so neither may be
        // reordered in between.
        rows << row;
    }
    int written = 0;
    // The index is the theme number given to setTheme(): 0 is dark and 1 is light.
    const char *suffix[] = {"dark", "light"};
    for (int theme = 0; theme < 2; ++theme) {
        setTheme(engine, theme);
        for (int i = 0; i < list.size(); ++i) {
            const Entry &e = list.at(i);
            IndexRow &row = rows[i];
            QString error;
            bool nonVisual = false;
            const QImage image = render(engine, e, &error, &nonVisual);
            // Counts as skipped, not as a failure, and is logged in the first pass only, as the
            // second would repeat it.
            if (nonVisual) {
                if (theme == 0)
                    qInfo("gallery: %s skipped: %s", qPrintable(e.name), qPrintable(error));
                row.note = QStringLiteral("No picture: ") + error;
                continue;
            }
            const QString name = QStringLiteral("%1-%2.png").arg(e.name, QLatin1String(suffix[theme]));
            const QString file = QDir(dir).filePath(name);
            // An empty error text means that rendering worked and saving did not.
            if (image.isNull() || !image.save(file)) {
                const QString message = QStringLiteral("%1 (%2): %3")
                                            .arg(e.name, QLatin1String(suffix[theme]),
                                                 error.isEmpty() ? QStringLiteral("cannot write ") + file : error);
                qWarning("gallery: %s", qPrintable(message));
                failures->append(message);
                row.note = QStringLiteral("Not rendered: ") + message;
                continue;
            }
            (theme == 0 ? row.darkPicture : row.lightPicture) = name;
            ++written;
            // A flat picture is kept and counted as written, yet also listed as a failure.
            if (isFlat(image)) {
                const QString message = QStringLiteral("%1 (%2): the picture is one flat colour; give the component a "
                                                       "fixture in host/gallery/ that shows it in use")
                                            .arg(e.name, QLatin1String(suffix[theme]));
                qWarning("gallery: %s", qPrintable(message));
                failures->append(message);
            }
        }
    }
    // Leaves the engine in the dark theme, whichever pass came last.
    setTheme(engine, 0);
    // Pictures that fixtures wrote themselves beside the gallery's own.
    const QStringList files = QDir(dir).entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
    for (IndexRow &row : rows) {
        static const QRegularExpression theme(QStringLiteral("^(.+)-(dark|light)\\.png$"));
        const QString prefix = row.name + QLatin1Char('-');
        for (const QString &f : files) {
            const auto m = theme.match(f);
            // For the row "Button", "Button-dark.png" captures "Button", which is no longer than
            // the prefix "Button-" and is skipped as the gallery's own picture.
            // "Button-hover-state-dark.png" passes and gets the caption "hover state".
            if (!f.startsWith(prefix) || !m.hasMatch() || m.captured(1).size() <= prefix.size())
                continue;
            const QString caption = m.captured(1).mid(prefix.size()).replace(QLatin1Char('-'), QLatin1Char(' '));
            // The dark and the light picture of one caption share a single case, whichever is met
            // first.
            auto c = std::find_if(row.cases.begin(), row.cases.end(),
                                  [&](const IndexRow::Case &x) { return x.caption == caption; });
            if (c == row.cases.end()) {
                row.cases.append({caption, QString(), QString()});
                // append() may move the list's storage, so the iterator is taken again.
                c = row.cases.end() - 1;
            }
            (m.captured(2) == QLatin1String("dark") ? c->darkPicture : c->lightPicture) = f;
        }
    }
    // QSaveFile replaces the old index only on commit(), so a failed write leaves the previous
    // page in place. The pictures already written still count in the result.
    QSaveFile index(QDir(dir).filePath(QStringLiteral("index.html")));
    if (!index.open(QIODevice::WriteOnly) || index.write(indexHtml(rows).toUtf8()) < 0 || !index.commit())
        failures->append(QStringLiteral("cannot write %1").arg(index.fileName()));
    qInfo("gallery: %d pictures of %d components in %s", written, int(list.size()), qPrintable(dir));
    return written;
}

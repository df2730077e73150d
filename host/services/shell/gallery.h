// SPDX-License-Identifier: MIT
#pragma once

#include <QHash>
#include <QImage>
#include <QString>
#include <QStringList>

class QQmlEngine;

// Renders every component of the bundle into PNG pictures for review.
namespace Gallery {
struct Entry
{
    QString name; // type name, e.g. "BasicButton"
    QString url; // what is instantiated: the fixture or the component file
    bool fixture = false;
    QString folder; // the bundle folder of the component file: "qml" or "secondqml"
    QString file; // the component file, relative to qrc:/PlyvoUI, e.g. "qml/BasicButton.qml"
};

// One component on the gallery's index page.
struct IndexRow
{
    QString name;
    QString folder;
    QString registryName; // e.g. "BasicButton 1.0"; empty when the registry has no entry
    QString darkPicture; // file names inside the gallery folder; empty when not written
    QString lightPicture;
    QString note; // why a picture is missing, if one is
    // Further pictures a fixture wrote itself, <Name>-<case>-<theme>.png:
    // each case with its dark and light picture.
    struct Case
    {
        QString caption;
        QString darkPicture;
        QString lightPicture;
    };
    QList<Case> cases;
};

// The registry's names, by component file (relative to qrc:/PlyvoUI): e.g.
// "qml/BasicButton.qml" -> "BasicButton 1.0".
QHash<QString, QString> registryNames();

// The index page: every component by type name, grouped by folder, with its
// pictures in both themes side by side and its registry name. Every text is
// escaped.
QString indexHtml(const QList<IndexRow> &rows);

// The component files of qrc:/PlyvoUI/qml and qrc:/PlyvoUI/secondqml
// (singletons skipped), each with its fixture qrc:/gallery/<Name>.qml when
// there is one, sorted by name.
QList<Entry> entries();

// Instantiates the entry and renders it (an item in an off-screen window, a
// window by itself). Returns a null image, with the reason, on failure; a
// component without a visual root gives a null image and sets *nonVisual.
QImage render(QQmlEngine *engine, const Entry &entry, QString *error, bool *nonVisual = nullptr);

// True when every pixel of the picture has one colour: the component shows
// nothing (no fixture, or a fixture that failed to put it in use).
bool isFlat(const QImage &image);

// Sets Constants.currentTheme; false when the module has no Constants.
bool setTheme(QQmlEngine *engine, int theme);

// Writes DIR/<Name>-dark.png and DIR/<Name>-light.png for every entry, and
// DIR/index.html that shows them all.
// Components without a visual root are skipped; a picture of one flat
// colour is written but counts as a failure, naming the component. Returns the number of
// pictures written; failures are listed in *failures.
int run(QQmlEngine *engine, const QString &dir, QStringList *failures);
} // namespace Gallery

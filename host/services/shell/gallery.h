// SPDX-License-Identifier: MIT
#pragma once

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
};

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

// Writes DIR/<Name>-dark.png and DIR/<Name>-light.png for every entry.
// Components without a visual root are skipped; a picture of one flat
// colour is written but counts as a failure, naming the component. Returns the number of
// pictures written; failures are listed in *failures.
int run(QQmlEngine *engine, const QString &dir, QStringList *failures);
} // namespace Gallery

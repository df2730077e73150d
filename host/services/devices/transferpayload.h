// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

// What goes to a network printer: the G-code as it is, or packed into a zip
// archive of one entry, made in process. The file name is data: in the
// archive it becomes a plain entry name without folders.
struct TransferPayload
{
    QByteArray data;
    QString name; // the name announced to the printer
    bool zipped = false;

    static TransferPayload make(const QByteArray &gcode, const QString &fileName, bool zip);
    // A name safe as a single archive entry: no folders, no "..", no controls.
    static QString entryName(const QString &fileName);
    // A zip archive with one deflated entry.
    static QByteArray zipOne(const QString &entry, const QByteArray &content);
    static quint32 crc32(const QByteArray &data);
    // Continues a CRC-32 over more bytes (start with 0).
    static quint32 crc32(quint32 crc, const char *data, qint64 size);
};

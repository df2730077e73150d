// SPDX-License-Identifier: MIT
#include "transferpayload.h"

#include <QtEndian>

namespace {
void put16(QByteArray &out, quint16 v)
{
    char b[2];
    qToLittleEndian(v, b);
    out.append(b, 2);
}
void put32(QByteArray &out, quint32 v)
{
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}
} // namespace

quint32 TransferPayload::crc32(const QByteArray &data)
{
    static quint32 table[256];
    static bool ready = false;
    if (!ready) {
        for (quint32 i = 0; i < 256; ++i) {
            quint32 c = i;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            table[i] = c;
        }
        ready = true;
    }
    quint32 c = 0xFFFFFFFFu;
    for (const char ch : data)
        c = table[(c ^ quint8(ch)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

QString TransferPayload::entryName(const QString &fileName)
{
    QString name;
    for (const QChar c : fileName) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':')
            || c.category() == QChar::Other_Control)
            name += QLatin1Char('_');
        else
            name += c;
    }
    while (name.startsWith(QLatin1Char('.')))
        name.remove(0, 1);
    name = name.trimmed();
    return name.isEmpty() ? QStringLiteral("print.gcode") : name.left(200);
}

QByteArray TransferPayload::zipOne(const QString &entry, const QByteArray &content)
{
    // qCompress gives a 4-byte length, then a zlib stream: a 2-byte header,
    // the raw deflate data and a 4-byte checksum. A zip entry wants the raw data.
    const QByteArray z = qCompress(content, 6);
    const QByteArray deflated = z.size() > 10 ? z.mid(6, z.size() - 10) : QByteArray();
    const QByteArray nameBytes = entry.toUtf8();
    const quint32 crc = crc32(content);
    QByteArray out;
    // Local header.
    put32(out, 0x04034b50);
    put16(out, 20);
    put16(out, 0x0800); // UTF-8 names
    put16(out, 8); // deflate
    put16(out, 0);
    put16(out, 0x21);
    put32(out, crc);
    put32(out, quint32(deflated.size()));
    put32(out, quint32(content.size()));
    put16(out, quint16(nameBytes.size()));
    put16(out, 0);
    out += nameBytes;
    out += deflated;
    const quint32 centralAt = quint32(out.size());
    // Central directory.
    put32(out, 0x02014b50);
    put16(out, 20);
    put16(out, 20);
    put16(out, 0x0800);
    put16(out, 8);
    put16(out, 0);
    put16(out, 0x21);
    put32(out, crc);
    put32(out, quint32(deflated.size()));
    put32(out, quint32(content.size()));
    put16(out, quint16(nameBytes.size()));
    put16(out, 0);
    put16(out, 0);
    put16(out, 0);
    put16(out, 0);
    put32(out, 0);
    put32(out, 0);
    out += nameBytes;
    const quint32 centralSize = quint32(out.size()) - centralAt;
    // End of central directory.
    put32(out, 0x06054b50);
    put16(out, 0);
    put16(out, 0);
    put16(out, 1);
    put16(out, 1);
    put32(out, centralSize);
    put32(out, centralAt);
    put16(out, 0);
    return out;
}

TransferPayload TransferPayload::make(const QByteArray &gcode, const QString &fileName, bool zip)
{
    TransferPayload p;
    const QString entry = entryName(fileName);
    if (!zip) {
        p.data = gcode;
        p.name = entry;
        return p;
    }
    p.data = zipOne(entry, gcode);
    p.name = entry + QStringLiteral(".zip");
    p.zipped = true;
    return p;
}

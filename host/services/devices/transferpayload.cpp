// SPDX-License-Identifier: MIT
#include "transferpayload.h"

#include <QtEndian>

namespace {
// Appends the low byte first, as the zip format stores its numbers: 20 goes out as 14 00 in hex.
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

namespace {
// CRC-32 (IEEE) tables for eight bytes at a time.
struct CrcTables
{
    // t[k][b] is the CRC effect of byte b followed by k zero bytes, so eight lookups can be
    // combined with XOR.
    quint32 t[8][256];
    CrcTables()
    {
        for (quint32 i = 0; i < 256; ++i) {
            quint32 c = i;
            // One pass per bit. For i = 128, seven shifts bring the bit down to 1 and the eighth
            // pass turns it into 0xEDB88320, which is t[0][128].
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[0][i] = c;
        }
        for (quint32 i = 0; i < 256; ++i) {
            for (int k = 1; k < 8; ++k)
                t[k][i] = (t[k - 1][i] >> 8) ^ t[0][t[k - 1][i] & 0xFF];
        }
    }
};
const CrcTables &crcTables()
{
    static const CrcTables tables;
    return tables;
}
} // namespace

quint32 TransferPayload::crc32(quint32 crc, const char *data, qint64 size)
{
    const auto &t = crcTables().t;
    const auto *p = reinterpret_cast<const uchar *>(data);
    // The CRC is kept inverted while it runs, and the two inversions cancel between calls. That is
    // why a first call starts with 0 and a later one takes the earlier result as it is.
    quint32 c = ~crc;
    while (size >= 8) {
        const quint32 lo = c ^ qFromLittleEndian<quint32>(p);
        const quint32 hi = qFromLittleEndian<quint32>(p + 4);
        // The byte furthest from the end of the block has seven bytes after it and takes t[7]; the
        // last one takes t[0]. 11 bytes make one such round and three single steps below.
        c = t[7][lo & 0xFF] ^ t[6][(lo >> 8) & 0xFF] ^ t[5][(lo >> 16) & 0xFF] ^ t[4][lo >> 24] ^ t[3][hi & 0xFF]
            ^ t[2][(hi >> 8) & 0xFF] ^ t[1][(hi >> 16) & 0xFF] ^ t[0][hi >> 24];
        p += 8;
        size -= 8;
    }
    while (size-- > 0)
        c = t[0][(c ^ *p++) & 0xFF] ^ (c >> 8);
    return ~c;
}

quint32 TransferPayload::crc32(const QByteArray &data)
{
    return crc32(0, data.constData(), data.size());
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
    // Runs after the separators became underscores: "../a.gcode" is ".._a.gcode" here and ends as
    // "_a.gcode", while "..." ends empty and gets the default name.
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
    // The offset 6 skips the length and the zlib header; 10 also counts the checksum. A 50-byte
    // result yields 40 bytes.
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
    // Time 0 and date 0x21 mean midnight of 1 January 1980, so equal input gives equal archives.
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
    // The local header's offset: 0, because the single entry opens the archive.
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

// SPDX-License-Identifier: MIT
#include "logtrimmer.h"

#include <QFile>
#include <QSaveFile>

#include <cstring>

namespace LogTrim {

namespace {

// Rewrites a dated log file so that only its recent lines remain. trimFile() reads the file in
// chunks, cuts it into lines and passes each one to a LineJudge, which finds the leftmost date and
// asks isRecent() about it. Kept lines collect in a pending buffer on their way to a QSaveFile,
// which replaces the log only if something changed and nothing failed. The judge carries state
// from line to line, so lines must reach it once each and in file order.
inline bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

inline int twoDigits(const char *at)
{
    return (at[0] - '0') * 10 + (at[1] - '0');
}

constexpr qsizetype ReadChunk = 1 << 20;
constexpr qsizetype WriteChunk = 1 << 20;

// Judges lines one at a time, remembering whether the previous one was kept.
class LineJudge
{
public:
    explicit LineJudge(const QDate &today) : m_today(today) { }

    bool keep(const char *line, qsizetype length)
    {
        // The flag is used up here and not set again, so only one line after a dated, recent line
        // is kept unexamined; the line after that is judged by its own date.
        if (m_keepNext) {
            m_keepNext = false;
            return length > 0;
        }
        if (length == 0)
            return false;
        const char *dash = findFirstDateDash(line, length);
        if (!dash)
            return false;
        // Lines of one day share their date: judge each date once.
        if (!m_hasLast || std::memcmp(m_lastDate, dash - 4, 10) != 0) {
            std::memcpy(m_lastDate, dash - 4, 10);
            m_hasLast = true;
            m_lastRecent = isRecent(dateAt(dash - 4), m_today);
        }
        m_keepNext = m_lastRecent;
        return m_lastRecent;
    }

    static const char *findFirstDateDash(const char *line, qsizetype length)
    {
        // A date "20dd-dd-dd" is found through its first dash; trying the
        // dashes from left to right yields the leftmost date.
        const char *end = line + length;
        const char *from = line + 4;
        while (from + 6 <= end) {
            const char *dash = static_cast<const char *>(std::memchr(from, '-', size_t(end - 6 - from + 1)));
            if (!dash)
                return nullptr;
            const char *d = dash - 4;
            if (d[0] == '2' && d[1] == '0' && isDigit(d[2]) && isDigit(d[3]) && isDigit(d[5]) && isDigit(d[6])
                && d[7] == '-' && isDigit(d[8]) && isDigit(d[9]))
                return dash;
            // A dash that belongs to no date is skipped: in "id 12-34 2024-05-07" the dash at
            // index 5 fails the pattern and the one at index 13 matches, with the date starting at
            // index 9.
            from = dash + 1;
        }
        return nullptr;
    }

    static QDate dateAt(const char *d)
    {
        const int year = 2000 + twoDigits(d + 2);
        const int month = twoDigits(d + 5);
        const int day = twoDigits(d + 8);
        return QDate::isValid(year, month, day) ? QDate(year, month, day) : QDate();
    }

private:
    QDate m_today;
    bool m_keepNext = false;
    bool m_hasLast = false;
    bool m_lastRecent = false;
    char m_lastDate[10] = {};
};

} // namespace

QDate firstDate(const char *line, qsizetype length)
{
    const char *dash = LineJudge::findFirstDateDash(line, length);
    return dash ? LineJudge::dateAt(dash - 4) : QDate();
}

// A line dated 2024-05-07 is kept through 2024-05-13 (6 < 7) and dropped from 2024-05-14 on (7 < 7
// fails). A line of the 1st lasts only that day. Dates after today give a negative age and are
// kept.
bool isRecent(const QDate &date, const QDate &today)
{
    if (!date.isValid() || !today.isValid())
        return false;
    return date.daysTo(today) < date.day();
}

Result trimFile(const QString &path, const QDate &today)
{
    QFile in(path);
    if (!in.exists())
        return Result::NoFile;
    if (!in.open(QIODevice::ReadOnly))
        return Result::Unreadable;

    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return Result::Failed;

    LineJudge judge(today);
    bool changed = false;
    bool failed = false;
    QByteArray pending;
    pending.reserve(WriteChunk + 4096);

    auto emitLine = [&](const char *line, qsizetype length, bool hadLineEnd) {
        // A trailing carriage return belongs to the line end.
        const bool cr = length > 0 && line[length - 1] == '\r';
        if (cr)
            --length;
        if (!judge.keep(line, length)) {
            changed = true;
            return;
        }
        // Output lines end in a bare "\n", so a kept line that ended otherwise also makes the file
        // differ.
        if (cr || !hadLineEnd)
            changed = true;
        // An oversized line bypasses the buffer. What is pending must be written first, or the
        // lines would change order.
        if (length > WriteChunk) {
            if (!pending.isEmpty() && out.write(pending) != pending.size())
                failed = true;
            pending.resize(0);
            if (out.write(line, length) != length)
                failed = true;
            pending.append('\n');
            return;
        }
        pending.append(line, int(length));
        pending.append('\n');
        if (pending.size() >= WriteChunk) {
            if (out.write(pending) != pending.size())
                failed = true;
            pending.resize(0);
        }
    };

    // buffer[0, filled) holds bytes read but not yet split into lines; the
    // search for the next line end resumes at scanned.
    QByteArray buffer;
    qsizetype filled = 0;
    qsizetype scanned = 0;
    for (;;) {
        if (buffer.size() < filled + ReadChunk)
            buffer.resize(int(filled + ReadChunk));
        const qint64 got = in.read(buffer.data() + filled, ReadChunk);
        if (got < 0) {
            failed = true;
            break;
        }
        if (got == 0)
            break;
        filled += got;
        const char *data = buffer.constData();
        qsizetype start = 0;
        while (const char *nl
               = static_cast<const char *>(std::memchr(data + scanned, '\n', size_t(filled - scanned)))) {
            const qsizetype end = nl - data;
            emitLine(data + start, end - start, true);
            start = end + 1;
            scanned = start;
        }
        // No line end is left in the buffer, so the next search can start at the new bytes. After
        // reading "ab\ncd", "ab" is emitted, "cd" moves to the front, and filled and scanned both
        // become 2.
        scanned = filled;
        if (start > 0) {
            std::memmove(buffer.data(), data + start, size_t(filled - start));
            filled -= start;
            scanned -= start;
        }
        if (failed)
            break;
    }
    // What remains is a last line without a line end.
    if (!failed && filled > 0)
        emitLine(buffer.constData(), filled, false);
    if (!failed && !pending.isEmpty() && out.write(pending) != pending.size())
        failed = true;
    // Closed before commit() renames over the same path, since some systems refuse to replace an
    // open file.
    in.close();

    if (failed) {
        out.cancelWriting();
        return Result::Failed;
    }
    if (!changed) {
        out.cancelWriting();
        return Result::Unchanged;
    }
    return out.commit() ? Result::Replaced : Result::Failed;
}

} // namespace LogTrim

// SPDX-License-Identifier: MIT
#include "logline.h"

#include <QDateTime>

#include <cstring>
#include <limits>

namespace LogLine {

// Turns one message into the bytes of one log line and supplies its time stamp. append() adds the
// tag from tagFor(), the stamp, the function and the text to the end of the caller's string
// without clearing it. StampCache::stamp() fills a fixed buffer through putDigits(), and does so
// again only when the second changes.
const char *tagFor(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg:
        return "[Debug]";
    case QtWarningMsg:
        return "[Warning]";
    case QtCriticalMsg:
        return "[Critical]";
    case QtFatalMsg:
        return "[Fatal]";
    case QtInfoMsg:
        return "[Info]";
    }
    return "[default]";
}

void append(std::string &out, QtMsgType type, const char *stamp, const char *function, const char *text,
            qsizetype textLength)
{
    // Every piece brings its own blanks, hence the double blanks before the
    // function field and before the text.
    out += tagFor(type);
    out += " [";
    out.append(stamp, StampLength);
    out += "]  [Function: ";
    if (function)
        out += function;
    out += "]  ";
    out.append(text, size_t(textLength));
    out += '\n';
}

namespace {

// Fills exactly width characters from the right, zero-padded and without a terminator: 7 in width
// 2 gives "07". Higher digits are dropped.
void putDigits(char *at, int value, int width)
{
    for (int i = width - 1; i >= 0; --i) {
        at[i] = char('0' + value % 10);
        value /= 10;
    }
}

} // namespace

const char *StampCache::stamp(qint64 msecs)
{
    // Floor division, so that instants before the epoch fall in the right second.
    const qint64 second = msecs >= 0 ? msecs / 1000 : -((-msecs + 999) / 1000);
    if (second != m_second) {
        const QDateTime local = QDateTime::fromSecsSinceEpoch(second, Qt::LocalTime);
        const QDate date = local.date();
        const QTime time = local.time();
        // The layout has room for four digits, and a negative year would not yield digit
        // characters.
        const int year = qBound(0, date.year(), 9999);
        putDigits(m_text, year, 4);
        m_text[4] = '-';
        putDigits(m_text + 5, date.month(), 2);
        m_text[7] = '-';
        putDigits(m_text + 8, date.day(), 2);
        m_text[10] = ' ';
        putDigits(m_text + 11, time.hour(), 2);
        m_text[13] = ':';
        putDigits(m_text + 14, time.minute(), 2);
        m_text[16] = ':';
        putDigits(m_text + 17, time.second(), 2);
        m_text[StampLength] = '\0';
        m_second = second;
    }
    return m_text;
}

} // namespace LogLine

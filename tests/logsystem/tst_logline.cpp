// SPDX-License-Identifier: MIT
//
// The log line format and the cached time stamp.

#include "logline.h"

#include <QDateTime>
#include <QtTest>

#include <ctime>

// Checks the two parts of a log line: LogLine::append(), which puts a finished line behind what a
// string already holds, and LogLine::StampCache, which turns milliseconds since the epoch into
// local time text. Both tests are data-driven: a _data method fills a table, and Qt Test calls the
// method of the same name once per row, where QFETCH reads the columns by name. The time zone from
// initTestCase() has to be in place before stamps are compared.
class TestLogLine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A zone with daylight saving time, so that offset changes are covered.
        qputenv("TZ", "Europe/Berlin");
        // Setting TZ alone does not reach a C library that has already read it; tzset() makes it
        // read the variable again.
        tzset();
    }

    void format_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("function");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("info from main") << int(QtInfoMsg) << QByteArray("main") << QByteArray("ready")
                                        << QByteArray("[Info] [2022-07-13 10:04:53]  [Function: main]  ready\n");
        QTest::newRow("debug") << int(QtDebugMsg) << QByteArray("f") << QByteArray("d")
                               << QByteArray("[Debug] [2022-07-13 10:04:53]  [Function: f]  d\n");
        QTest::newRow("warning") << int(QtWarningMsg) << QByteArray("f") << QByteArray("w")
                                 << QByteArray("[Warning] [2022-07-13 10:04:53]  [Function: f]  w\n");
        QTest::newRow("critical") << int(QtCriticalMsg) << QByteArray("f") << QByteArray("c")
                                  << QByteArray("[Critical] [2022-07-13 10:04:53]  [Function: f]  c\n");
        QTest::newRow("fatal") << int(QtFatalMsg) << QByteArray("f") << QByteArray("x")
                               << QByteArray("[Fatal] [2022-07-13 10:04:53]  [Function: f]  x\n");
        QTest::newRow("unknown type") << 42 << QByteArray("f") << QByteArray("?")
                                      << QByteArray("[default] [2022-07-13 10:04:53]  [Function: f]  ?\n");
        // A null QByteArray stands for a missing name: format() turns it into a nullptr argument,
        // and the field stays empty.
        QTest::newRow("no function") << int(QtWarningMsg) << QByteArray() << QByteArray("release build")
                                     << QByteArray("[Warning] [2022-07-13 10:04:53]  [Function: ]  release build\n");
        // The length 5 counts a, line break, b, NUL and c; without it the text would end at the
        // NUL. The expected line is joined from pieces for the same reason.
        QTest::newRow("text with line break and nul")
            << int(QtInfoMsg) << QByteArray("g") << QByteArray("a\nb\0c", 5)
            << QByteArray("[Info] [2022-07-13 10:04:53]  [Function: g]  a\nb") + '\0' + QByteArray("c\n");
    }

    void format()
    {
        QFETCH(int, type);
        QFETCH(QByteArray, function);
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, line);
        std::string out = "previous";
        LogLine::append(out, QtMsgType(type), "2022-07-13 10:04:53", function.isNull() ? nullptr : function.constData(),
                        text.constData(), text.size());
        QCOMPARE(QByteArray(out.data(), int(out.size())), QByteArray("previous") + line);
    }

    void stampFollowsClock_data()
    {
        QTest::addColumn<QVector<qint64>>("instants");
        const qint64 base = QDateTime(QDate(2022, 7, 13), QTime(10, 4, 53), Qt::UTC).toMSecsSinceEpoch();
        QTest::newRow("within and across a second")
            << QVector<qint64> {base, base + 1, base + 999, base + 1000, base + 1999, base + 2000, base + 2000};
        QTest::newRow("clock set back") << QVector<qint64> {base + 5000, base, base + 5000};
        // Berlin is one hour ahead of UTC in winter, so the stamps go from 2023-12-31 23:59:59 to
        // 2024-01-01 00:00:00.
        QTest::newRow("midnight and new year")
            << QVector<qint64> {QDateTime(QDate(2023, 12, 31), QTime(22, 59, 59, 999), Qt::UTC).toMSecsSinceEpoch(),
                                QDateTime(QDate(2023, 12, 31), QTime(23, 0, 0), Qt::UTC).toMSecsSinceEpoch()};
        // Berlin: 01:00 UTC on 31 March 2024 the clocks jump from 02:00 to 03:00,
        // 01:00 UTC on 27 October 2024 they fall back from 03:00 to 02:00.
        const qint64 spring = QDateTime(QDate(2024, 3, 31), QTime(1, 0), Qt::UTC).toMSecsSinceEpoch();
        const qint64 autumn = QDateTime(QDate(2024, 10, 27), QTime(1, 0), Qt::UTC).toMSecsSinceEpoch();
        QTest::newRow("daylight saving starts") << QVector<qint64> {spring - 1, spring, spring + 1000};
        // The stamps go from 02:59:59 back to 02:00:00 although the instants are 1 ms apart.
        QTest::newRow("daylight saving ends") << QVector<qint64> {autumn - 1, autumn, autumn + 1000};
        // Seconds must be rounded down, not towards zero: in Berlin -1 gives 00:59:59, 0 gives
        // 01:00:00 and -1001 gives 00:59:58.
        QTest::newRow("before the epoch") << QVector<qint64> {-1, 0, -1001, -1000};
    }

    void stampFollowsClock()
    {
        QFETCH(QVector<qint64>, instants);
        // One cache serves the whole row, so text kept from an earlier instant would show up as a
        // wrong stamp.
        LogLine::StampCache cache;
        for (const qint64 msecs : instants) {
            const QByteArray expected = QDateTime::fromMSecsSinceEpoch(msecs, Qt::LocalTime)
                                            .toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))
                                            .toLatin1();
            const char *stamp = cache.stamp(msecs);
            QCOMPARE(QByteArray(stamp, LogLine::StampLength), expected);
        }
    }
};

QTEST_GUILESS_MAIN(TestLogLine)
#include "tst_logline.moc"

// SPDX-License-Identifier: MIT
//
// Trimming of the log file at set-up, with "today" given by the test so that
// a run across midnight cannot change the outcome.

#include "logtrimmer.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

namespace {

// A line as the handler writes it.
QByteArray line(const QDate &date, const QByteArray &text)
{
    // The stamp comes before the text, so the first date in the line is its own even when the text
    // holds another one.
    return "[Info] [" + date.toString(Qt::ISODate).toLatin1() + " 12:00:00]  [Function: run]  " + text;
}

// Ends each entry with '\n', the last one too, so an empty entry becomes a blank line and an empty
// list gives an empty file.
QByteArray lines(const QByteArrayList &list)
{
    QByteArray all;
    for (const QByteArray &l : list)
        all += l + '\n';
    return all;
}

// The retention rule written the plain way, to compare the fast trimmer with.
QByteArray referenceTrim(const QByteArray &content, const QDate &today)
{
    static const QRegularExpression date(QStringLiteral("(20\\d\\d-\\d\\d-\\d\\d)"));
    QByteArrayList parts = content.split('\n');
    // Content ending in '\n' splits into one extra empty part, which is not a line of the file.
    if (content.endsWith('\n'))
        parts.removeLast();
    QByteArray out;
    bool keepNext = false;
    // Taken by value because a trailing '\r' is cut off the part; kept lines therefore come out
    // with a bare '\n'.
    for (QByteArray part : parts) {
        if (part.endsWith('\r'))
            part.chop(1);
        bool keep = false;
        // The line after one kept for its date is kept unexamined, unless it is empty. Either way
        // the allowance is used up, so a second undated line in a row is judged by itself and
        // dropped.
        if (keepNext) {
            keep = !part.isEmpty();
            keepNext = false;
        } else if (!part.isEmpty()) {
            const QRegularExpressionMatch m = date.match(QString::fromLatin1(part));
            if (m.hasMatch()) {
                const QDate d = QDate::fromString(m.captured(1), QStringLiteral("yyyy-MM-dd"));
                // A line stays while its age in days is below its day of the month: one from
                // 2024-03-10 is kept on the 19th (9 < 10) and dropped on the 20th (10 < 10 fails).
                // A future date gives a negative age and is kept.
                keep = keepNext = d.isValid() && d.daysTo(today) < d.day();
            }
        }
        if (keep)
            out += part + '\n';
    }
    return out;
}

} // namespace

// Each trimming test writes a log into one shared temporary folder, calls LogTrim with a fixed
// date and checks both the returned result and what is on disk. A plain, slower version of the
// rule serves as the yardstick for a large random log.
class TestLogTrim : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    QString path() const { return m_dir.filePath(QStringLiteral("app.log")); }

    // Returns void because QVERIFY and QCOMPARE may leave the function with a plain return.
    void write(const QByteArray &content)
    {
        QFile file(path());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(content), qint64(content.size()));
    }

    // The marker text keeps a file that cannot be opened from passing for an empty one in rows
    // that expect nothing to be kept.
    QByteArray read() const
    {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    }

private slots:
    // Qt Test runs this after every test function and data row, so each starts with no log at the
    // path; missingFile() relies on that.
    void cleanup() { QFile::remove(path()); }

    void firstDate_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QDate>("date");
        QTest::newRow("time stamp") << line(QDate(2022, 7, 13), "ready") << QDate(2022, 7, 13);
        QTest::newRow("time stamp before a date in the text")
            << line(QDate(2022, 7, 13), "restored backup of 2021-03-04") << QDate(2022, 7, 13);
        QTest::newRow("date only in the text") << QByteArray("see 2021-03-04 and 2022-01-01") << QDate(2021, 3, 4);
        // Digits on either side do not matter: the leading 1 is passed over and the last 5
        // ignored.
        QTest::newRow("inside a longer number") << QByteArray("id 12024-03-155") << QDate(2024, 3, 15);
        // The candidate starting at "2020-20" fails only after the real date has begun, so the
        // search has to resume inside the text it already looked at.
        QTest::newRow("overlapping candidates") << QByteArray("2020-2021-03-04") << QDate(2021, 3, 4);
        QTest::newRow("at the very end") << QByteArray("x2021-03-04") << QDate(2021, 3, 4);
        QTest::newRow("cut short") << QByteArray("2021-03-0") << QDate();
        QTest::newRow("not this century") << QByteArray("1999-12-31") << QDate();
        // The first text shaped like a date decides: as it is no real day the result is invalid,
        // and the later valid date is not used.
        QTest::newRow("no such day") << QByteArray("[2023-02-30 10:00:00] then 2023-03-01") << QDate();
        QTest::newRow("no date") << QByteArray("plain text - with - dashes") << QDate();
        QTest::newRow("empty") << QByteArray() << QDate();
    }

    void firstDate()
    {
        QFETCH(QByteArray, text);
        QFETCH(QDate, date);
        QCOMPARE(LogTrim::firstDate(text.constData(), text.size()), date);
    }

    void trim_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QByteArray>("kept");

        const QDate today(2024, 3, 20);
        const QByteArray now = line(today, "now");
        QTest::newRow("today kept") << today << lines({now}) << lines({now});
        QTest::newRow("age one below the day of month")
            << QDate(2024, 3, 19) << lines({line(QDate(2024, 3, 10), "nine days old")})
            << lines({line(QDate(2024, 3, 10), "nine days old")});
        QTest::newRow("age equal to the day of month")
            << today << lines({line(QDate(2024, 3, 10), "ten days old"), now}) << lines({now});
        // 25 February is 24 days back (24 < 25, kept) while 3 March is 17 days back (17 < 3 fails,
        // dropped). An older line can outlive a newer one, so the kept lines need not be one block
        // at the end of the file.
        QTest::newRow("day of month rule across months")
            << today
            << lines({line(QDate(2024, 2, 25), "24 days old, from the 25th"), "its second line",
                      line(QDate(2024, 3, 3), "17 days old, from the 3rd"), now})
            << lines({line(QDate(2024, 2, 25), "24 days old, from the 25th"), "its second line", now});
        QTest::newRow("first of the month on the same day")
            << QDate(2024, 3, 1) << lines({line(QDate(2024, 3, 1), "new month")})
            << lines({line(QDate(2024, 3, 1), "new month")});
        QTest::newRow("first of the month the next day")
            << QDate(2024, 3, 2) << lines({line(QDate(2024, 3, 1), "new month")}) << QByteArray();
        // From 31 January to 29 February is 29 days, and 29 < 31.
        QTest::newRow("end of a month into the next")
            << QDate(2024, 2, 29) << lines({line(QDate(2024, 1, 31), "month end")})
            << lines({line(QDate(2024, 1, 31), "month end")});
        QTest::newRow("dated after today") << today << lines({line(QDate(2024, 3, 25), "clock was ahead")})
                                           << lines({line(QDate(2024, 3, 25), "clock was ahead")});
        QTest::newRow("undated after a kept line")
            << today << lines({now, "continued", "continued again"}) << lines({now, "continued"});
        QTest::newRow("undated after a dropped line")
            << today << lines({line(QDate(2024, 1, 5), "old"), "continued", now}) << lines({now});
        // "old a" passes as the line after a kept one, without its date being read; "old b" is
        // judged by its date and goes.
        QTest::newRow("line after a kept line is not examined")
            << today << lines({now, line(QDate(2023, 1, 1), "old a"), line(QDate(2023, 1, 1), "old b")})
            << lines({now, line(QDate(2023, 1, 1), "old a")});
        // The blank line after "now" uses up the allowance, so "undated" is judged by itself and
        // dropped.
        QTest::newRow("lines after an empty line still judged")
            << today << lines({line(QDate(2024, 1, 5), "old"), "", now, "", "undated", "", line(today, "later")})
            << lines({now, line(today, "later")});
        QTest::newRow("first line empty") << today << lines({"", now, "continued"}) << lines({now, "continued"});
        QTest::newRow("message text holding an old date")
            << today << lines({line(today, "restored backup of 2021-03-04")})
            << lines({line(today, "restored backup of 2021-03-04")});
        QTest::newRow("old line whose text holds a recent date")
            << today << lines({line(QDate(2023, 5, 1), "next run on 2024-03-20")}) << QByteArray();
        QTest::newRow("impossible date") << today << lines({"[Info] [2024-02-30 12:00:00]  x", now}) << lines({now});
        QTest::newRow("crlf line ends") << today << QByteArray(now + "\r\ncontinued\r\n\r\n" + now + "\r\n")
                                        << lines({now, "continued", now});
        // The missing '\n' is added, so the file counts as replaced although no line was dropped.
        QTest::newRow("no line end at the end") << today << now << lines({now});
        QTest::newRow("nothing recent") << today << lines({line(QDate(2020, 1, 1), "old"), "x"}) << QByteArray();
        QTest::newRow("only empty lines") << today << QByteArray("\n\n\n") << QByteArray();
    }

    void trim()
    {
        QFETCH(QDate, today);
        QFETCH(QByteArray, content);
        QFETCH(QByteArray, kept);
        write(content);
        const LogTrim::Result result = LogTrim::trimFile(path(), today);
        QCOMPARE(read(), kept);
        // Unchanged is expected only when the kept bytes equal the input exactly; a changed line
        // end alone means Replaced.
        QCOMPARE(result, kept == content ? LogTrim::Result::Unchanged : LogTrim::Result::Replaced);
    }

    void matchesPlainRuleOnLargeFile()
    {
        // Random lengths, dates, empty lines and CRs, with lines far longer than
        // the read chunk, so that lines straddle every kind of chunk boundary.
        const QDate today(2024, 3, 20);
        // The fixed seed gives the same content on every run, so a failure can be repeated.
        QRandomGenerator random(20240320);
        QByteArray content;
        while (content.size() < 5 * 1024 * 1024) {
            const int kind = random.bounded(10);
            if (kind == 0) {
                content += '\n';
                continue;
            }
            // Kind 1 gives undated lines of up to 1,499,999 bytes, the others stay below 200
            // before any date or stamp is added.
            QByteArray text(random.bounded(kind == 1 ? 1500000 : 200), 'a' + char(random.bounded(26)));
            if (kind == 2)
                text += " mentions " + today.addDays(-random.bounded(40)).toString(Qt::ISODate).toLatin1();
            content += (kind <= 3 ? text : line(today.addDays(-random.bounded(40)), text));
            content += random.bounded(5) == 0 ? "\r\n" : "\n";
        }
        // Today's line is kept in any case and gains a '\n', so the result is bound to be
        // Replaced.
        content += line(today, "unterminated");
        write(content);
        const QByteArray expected = referenceTrim(content, today);
        QVERIFY(expected.size() > 1024 * 1024); // a good share is kept
        QCOMPARE(LogTrim::trimFile(path(), today), LogTrim::Result::Replaced);
        const QByteArray got = read();
        QCOMPARE(got.size(), expected.size());
        QVERIFY(got == expected);
    }

    void missingFile()
    {
        QCOMPARE(LogTrim::trimFile(path(), QDate(2024, 3, 20)), LogTrim::Result::NoFile);
        QVERIFY(!QFile::exists(path()));
    }

    void unchangedFileIsLeftAlone()
    {
        const QDate today(2024, 3, 20);
        write(lines({line(today, "a"), "b", line(today, "c")}));
        struct stat before
        {
        };
        QCOMPARE(::stat(QFile::encodeName(path()).constData(), &before), 0);
        QCOMPARE(LogTrim::trimFile(path(), today), LogTrim::Result::Unchanged);
        struct stat after
        {
        };
        QCOMPARE(::stat(QFile::encodeName(path()).constData(), &after), 0);
        // A file swapped in by rename would have another inode, so an equal one shows that the
        // original was left in place.
        QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList {QStringLiteral("app.log")});
    }

    void replacedInOneStep()
    {
        // The trimmed file replaces the old one by rename: a reader that had the
        // old file open still sees it whole, and no temporary file remains.
        const QDate today(2024, 3, 20);
        const QByteArray old = lines({line(QDate(2023, 1, 1), "old"), line(today, "new")});
        write(old);
        // Opened before the trim, so this handle stays on the old file after the rename, while
        // read() opens the path anew and gets the new one.
        QFile reader(path());
        QVERIFY(reader.open(QIODevice::ReadOnly));
        QCOMPARE(LogTrim::trimFile(path(), today), LogTrim::Result::Replaced);
        QCOMPARE(reader.readAll(), old);
        QCOMPARE(read(), lines({line(today, "new")}));
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList {QStringLiteral("app.log")});
    }

    void unreadableIsLeftAlone()
    {
        // A folder where the file should be cannot be opened for reading.
        QVERIFY(QDir().mkpath(path()));
        QCOMPARE(LogTrim::trimFile(path(), QDate(2024, 3, 20)), LogTrim::Result::Unreadable);
        QVERIFY(QFileInfo(path()).isDir());
        // cleanup() removes files, not folders, so the path is freed here for later tests.
        QVERIFY(QDir().rmdir(path()));
    }
};

// Runs the tests with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestLogTrim)
#include "tst_logtrim.moc"

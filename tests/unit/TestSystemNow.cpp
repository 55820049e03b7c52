/*
 * Tests for TSystemNow, the local clock the program reads. Now() is compared with Qt's local time
 * as days since Qt's start date. Zones set through the TZ variable must move both Now() and
 * Read()'s UTC reading with its offset, and ReadAt must give the offset in force at an instant
 * past a zone file's last listed transition, along with the moment that offset ends.
 */
#include "datetime/INowSource.h"
#include "datetime/UnixTime.h"

#include <QDateTime>
#include <QTest>

#include <cmath>
#include <cstdlib>
#include <ctime>

using namespace Qt::StringLiterals;

// The PC's local time as the clocks read it.
class TestSystemNow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup()
    {
        // Runs after every test, so a TZ set by one test does not change the zone of the next.
        qunsetenv("TZ");
        tzset();
    }

    void agreesWithQtLocalTime()
    {
        const QDateTime Qt = QDateTime::currentDateTime();
        const TDateTime Ours = TSystemNow().Now();
        // Whole days from that start date plus the fraction of the day, the same day count that
        // TDateTime is compared in.
        const double QtDays = QDate(1899, 12, 30).daysTo(Qt.date()) + Qt.time().msecsSinceStartOfDay() / 86400000.0;
        // Two readings a moment apart: within two seconds of each other.
        QVERIFY2(std::fabs(Ours - QtDays) < 2.0 / 86400, qPrintable(QString::number(Ours - QtDays)));
    }

    void followsTheZone_data()
    {
        // These are POSIX TZ strings, which count west as positive, so JST-9 is nine hours ahead
        // and EST5 five behind.
        QTest::addColumn<QByteArray>("Zone");
        QTest::addColumn<int>("OffsetMinutes");
        QTest::newRow("UTC") << QByteArray("UTC0") << 0;
        QTest::newRow("nine hours ahead") << QByteArray("JST-9") << 9 * 60;
        QTest::newRow("five and a half ahead") << QByteArray("IST-5:30") << 5 * 60 + 30;
        QTest::newRow("five behind") << QByteArray("EST5") << -5 * 60;
    }

    void followsTheZone()
    {
        QFETCH(QByteArray, Zone);
        QFETCH(int, OffsetMinutes);
        // There is no tzset call here. The test relies on each new TSystemNow picking up the zone
        // when it first reads.
        qputenv("TZ", "UTC0");
        const TDateTime Utc = TSystemNow().Now();
        qputenv("TZ", Zone);
        // A new source checks the zone at its first reading.
        const TDateTime Local = TSystemNow().Now();
        // The difference in days times 1440 minutes per day. IST-5:30 should give 330, within 0.1
        // of a minute.
        const double Minutes = (Local - Utc) * 1440;
        QVERIFY2(std::fabs(Minutes - OffsetMinutes) < 0.1, qPrintable(QString::number(Minutes)));

        // The UTC reading carries the same offset and the same moment.
        const TSystemNow Source;
        const TNowReading Reading = Source.Read();
        // The offset in Read() is in seconds, so 330 minutes gives 19800.
        QCOMPARE(Reading.LocalOffsetSeconds, OffsetMinutes * 60);
        QVERIFY(std::llabs(Reading.UtcMs - QDateTime::currentMSecsSinceEpoch()) < 2000);
        // UTC milliseconds plus the offset give local milliseconds. Turned into days, they must
        // match Now() from the same source.
        const double Days = UnixTime::ToDateTime(Reading.UtcMs + Reading.LocalOffsetSeconds * 1000LL);
        QVERIFY(std::fabs(Source.Now() - Days) < 2.0 / 86400);
    }

    // The PC's zone at and after the last transition its file lists; the
    // expected values from Python's zoneinfo.
    void readsPastTheListedTransitions_data()
    {
        QTest::addColumn<QByteArray>("Zone");
        QTest::addColumn<QString>("At");
        QTest::addColumn<int>("Seconds");
        QTest::addColumn<QString>("Until");
        QTest::newRow("New York at its last listed")
            << QByteArray("America/New_York") << u"2037-11-01T06:00:00Z"_s << -18000 << u"2038-03-14T07:00:00Z"_s;
        QTest::newRow("Sydney at its last listed")
            << QByteArray("Australia/Sydney") << u"2037-10-03T16:00:00Z"_s << 39600 << u"2038-04-03T16:00:00Z"_s;
        QTest::newRow("Lord Howe at 2038-01-19")
            << QByteArray("Australia/Lord_Howe") << u"2038-01-19T03:14:07Z"_s << 39600 << u"2038-04-03T15:00:00Z"_s;
    }

    void readsPastTheListedTransitions()
    {
        QFETCH(QByteArray, Zone);
        QFETCH(QString, At);
        QFETCH(int, Seconds);
        QFETCH(QString, Until);
        qputenv("TZ", Zone);
        // tzset makes the C library read the new zone before ReadAt is called.
        tzset();
        const qint64 at = QDateTime::fromString(At, Qt::ISODate).toMSecsSinceEpoch();
        // ReadAt takes the instant it is given. LocalOffsetUntilMs is when the returned offset
        // stops applying, which is the next transition.
        const TNowReading Reading = TSystemNow().ReadAt(at);
        QCOMPARE(Reading.UtcMs, at);
        QCOMPARE(Reading.LocalOffsetSeconds, Seconds);
        QCOMPARE(QDateTime::fromMSecsSinceEpoch(Reading.LocalOffsetUntilMs, Qt::UTC).toString(Qt::ISODate), Until);
    }
};

QTEST_GUILESS_MAIN(TestSystemNow)
#include "TestSystemNow.moc"

/*
 * Checks TZoneOffset and UnixTime. TZoneOffset gives a zone's offset east of UTC in seconds for an
 * instant in milliseconds, and HoldsUntil reports the instant up to which that answer stays good.
 * Each data row names a tz zone with instants built by Utc. The tests ask SecondsAt, check that
 * HoldsUntil lands on the next change of offset, also past the last transition the zone's data
 * lists, and check that asking for an earlier instant after a later one is still answered afresh.
 * Unknown names report unknown, keep their id and give zero.
 */
#include "datetime/TZoneOffset.h"
#include "datetime/UnixTime.h"

#include <QDateTime>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Turns an ISO 8601 text with a trailing Z into milliseconds since 1970 UTC, the unit SecondsAt
// and HoldsUntil use, so rows can be written as readable dates.
qint64 Utc(const char* Iso)
{
    const QDateTime At = QDateTime::fromString(QString::fromLatin1(Iso), Qt::ISODate);
    return At.toMSecsSinceEpoch();
}

} // namespace

// Offsets of real zones around their transitions; the expected values were
// read with zdump from the system's tz database.
class TestZoneOffset : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each row is one transition with the offsets on either side. Berlin spring goes from 3600 to
    // 7200, an hour more. The Lord Howe rows differ by 1800, half an hour. Chatham's 49500 is 13 h
    // 45 min, so offsets need not be whole hours.
    void transitions_data()
    {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<qint64>("change"); // the transition, UTC
        QTest::addColumn<int>("before");    // seconds east of UTC one second before
        QTest::addColumn<int>("after");     // and at the transition and one second after

        QTest::newRow("Berlin spring") << u"Europe/Berlin"_s << Utc("2026-03-29T01:00:00Z") << 3600 << 7200;
        QTest::newRow("Berlin autumn") << u"Europe/Berlin"_s << Utc("2026-10-25T01:00:00Z") << 7200 << 3600;
        QTest::newRow("New York spring") << u"America/New_York"_s << Utc("2026-03-08T07:00:00Z") << -18000 << -14400;
        QTest::newRow("New York autumn") << u"America/New_York"_s << Utc("2026-11-01T06:00:00Z") << -14400 << -18000;
        QTest::newRow("Santiago autumn") << u"America/Santiago"_s << Utc("2026-04-05T03:00:00Z") << -10800 << -14400;
        QTest::newRow("Santiago spring") << u"America/Santiago"_s << Utc("2026-09-06T04:00:00Z") << -14400 << -10800;
        QTest::newRow("Lord Howe half hour back")
            << u"Australia/Lord_Howe"_s << Utc("2026-04-04T15:00:00Z") << 39600 << 37800;
        QTest::newRow("Lord Howe half hour on")
            << u"Australia/Lord_Howe"_s << Utc("2026-10-03T15:30:00Z") << 37800 << 39600;
        QTest::newRow("Chatham autumn") << u"Pacific/Chatham"_s << Utc("2026-04-04T14:00:00Z") << 49500 << 45900;
        QTest::newRow("Chatham spring") << u"Pacific/Chatham"_s << Utc("2026-09-26T14:00:00Z") << 45900 << 49500;
    }

    // The asks run in a fixed order. The first, 1000 ms before the change, sets HoldsUntil. The
    // next two probe the last millisecond before the change and the change itself. The final ask
    // goes backwards, so a kept answer must not be reused for an earlier instant.
    void transitions()
    {
        QFETCH(QString, zone);
        QFETCH(qint64, change);
        QFETCH(int, before);
        QFETCH(int, after);

        TZoneOffset Zone(zone);
        QVERIFY(Zone.IsKnown());
        // Asked here before the change, so the answer kept is the "before" offset and HoldsUntil
        // can be compared with the change.
        QCOMPARE(Zone.SecondsAt(change - 1000), before);
        // The answer is kept exactly until the transition.
        QCOMPARE(Zone.HoldsUntil(), change);
        QCOMPARE(Zone.SecondsAt(change - 1), before);
        // The change itself already carries the new offset: a period ends just before the
        // HoldsUntil instant.
        QCOMPARE(Zone.SecondsAt(change), after);
        QCOMPARE(Zone.SecondsAt(change + 1000), after);
        // A clock set back asks again.
        QCOMPARE(Zone.SecondsAt(change - 1000), before);
    }

    // Kathmandu's row works out to 20700 seconds, a quarter hour off the whole hours.
    void zonesWithoutDaylightSaving_data()
    {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<int>("seconds");
        QTest::newRow("Kathmandu +05:45") << u"Asia/Kathmandu"_s << 5 * 3600 + 45 * 60;
        QTest::newRow("Tokyo +09:00") << u"Asia/Tokyo"_s << 9 * 3600;
    }

    void zonesWithoutDaylightSaving()
    {
        QFETCH(QString, zone);
        QFETCH(int, seconds);
        TZoneOffset Zone(zone);
        // Three instants across a year, winter, summer and the year's last second, must all give
        // the one fixed offset.
        for (const char* At : {"2026-01-15T12:00:00Z", "2026-07-15T12:00:00Z", "2026-12-31T23:59:59Z"})
            QCOMPARE(Zone.SecondsAt(Utc(At)), seconds);
        // Nothing ahead to wait for (the database may end its table in 2038).
        QVERIFY(Zone.HoldsUntil() >= Utc("2038-01-01T00:00:00Z"));
    }

    // At and after the last transition a zone's file lists (2037, or the
    // 2038-01-19T03:14:07Z end of 32-bit time) the zone follows its rule.
    // Expected values from Python's zoneinfo; change 0: none ahead.
    void pastTheListedTransitions_data()
    {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<qint64>("at");
        QTest::addColumn<int>("seconds"); // the offset at `at`
        QTest::addColumn<qint64>("change"); // the next change of offset after `at`
        QTest::addColumn<int>("after");     // the offset from then

        // Zero marks a row with no change ahead. The test branches on it instead of comparing
        // HoldsUntil.
        const qint64 none = 0;
        QTest::newRow("New York at its last listed")
            << u"America/New_York"_s << Utc("2037-11-01T06:00:00Z") << -18000 << Utc("2038-03-14T07:00:00Z") << -14400;
        // Taken one second before New York's last listed transition, so the change expected is
        // that listed one and not a computed one.
        QTest::newRow("New York a second before it")
            << u"America/New_York"_s << Utc("2037-11-01T05:59:59Z") << -14400 << Utc("2037-11-01T06:00:00Z") << -18000;
        QTest::newRow("New York a second after it")
            << u"America/New_York"_s << Utc("2037-11-01T06:00:01Z") << -18000 << Utc("2038-03-14T07:00:00Z") << -14400;
        QTest::newRow("New York well after")
            << u"America/New_York"_s << Utc("2045-07-01T00:00:00Z") << -14400 << Utc("2045-11-05T06:00:00Z") << -18000;
        QTest::newRow("London at its last listed")
            << u"Europe/London"_s << Utc("2037-10-25T01:00:00Z") << 0 << Utc("2038-03-28T01:00:00Z") << 3600;
        QTest::newRow("Sydney at its last listed (south)")
            << u"Australia/Sydney"_s << Utc("2037-10-03T16:00:00Z") << 39600 << Utc("2038-04-03T16:00:00Z") << 36000;
        // These three rows straddle the end of 32-bit time by a second each way. The offset and
        // the next change must not jump at that instant.
        QTest::newRow("Santiago a second before 2038-01-19")
            << u"America/Santiago"_s << Utc("2038-01-19T03:14:06Z") << -10800 << Utc("2038-04-04T03:00:00Z") << -14400;
        QTest::newRow("Santiago at 2038-01-19")
            << u"America/Santiago"_s << Utc("2038-01-19T03:14:07Z") << -10800 << Utc("2038-04-04T03:00:00Z") << -14400;
        QTest::newRow("Santiago a second after 2038-01-19")
            << u"America/Santiago"_s << Utc("2038-01-19T03:14:08Z") << -10800 << Utc("2038-04-04T03:00:00Z") << -14400;
        QTest::newRow("Lord Howe at 2038-01-19, half an hour")
            << u"Australia/Lord_Howe"_s << Utc("2038-01-19T03:14:07Z") << 39600 << Utc("2038-04-03T15:00:00Z") << 37800;
        QTest::newRow("Troll at 2038-01-19, two hours")
            << u"Antarctica/Troll"_s << Utc("2038-01-19T03:14:07Z") << 0 << Utc("2038-03-28T01:00:00Z") << 7200;
        QTest::newRow("Nuuk at 2038-01-19")
            << u"America/Nuuk"_s << Utc("2038-01-19T03:14:07Z") << -7200 << Utc("2038-03-28T01:00:00Z") << -3600;
        QTest::newRow("Sao Paulo at 2038-01-19, no daylight saving")
            << u"America/Sao_Paulo"_s << Utc("2038-01-19T03:14:07Z") << -10800 << none << -10800;
        QTest::newRow("Tokyo at 2038-01-19, no daylight saving")
            << u"Asia/Tokyo"_s << Utc("2038-01-19T03:14:07Z") << 32400 << none << 32400;
        QTest::newRow("Casablanca at its last listed, 2087")
            << u"Africa/Casablanca"_s << Utc("2087-05-11T02:00:00Z") << 3600 << none << 3600;
    }

    // Past the listed transitions the offsets come from the zone's rule. The test checks the
    // instant itself, the wakes up to the change, and a fresh zone that jumps over the change.
    void pastTheListedTransitions()
    {
        QFETCH(QString, zone);
        QFETCH(qint64, at);
        QFETCH(int, seconds);
        QFETCH(qint64, change);
        QFETCH(int, after);

        TZoneOffset Zone(zone);
        QVERIFY(Zone.IsKnown());
        QCOMPARE(Zone.SecondsAt(at), seconds);
        // With no change ahead, the hold must last at least a year and 365 days, and ten years
        // later the offset is still the same.
        if (change == 0) {
            // Nothing ahead: not woken for nothing, and right years on.
            QVERIFY(Zone.HoldsUntil() >= at + 365 * UnixTime::MsPerDay);
            QCOMPARE(Zone.SecondsAt(at + 10 * 365 * UnixTime::MsPerDay), after);
            return;
        }
        // A clock running on wakes at the end of each period; a period may end
        // early at a transition that keeps the offset, never after the change.
        qint64 last = at;
        // This follows HoldsUntil as a running clock would. Each wake must be later than the one
        // before and keep the same offset. Three wakes at most are allowed before the change, so a
        // hold that ends far too early fails here.
        for (int wakes = 0; Zone.HoldsUntil() < change; ++wakes) {
            QVERIFY2(wakes < 3, "woken too often before the change");
            const qint64 wake = Zone.HoldsUntil();
            QVERIFY(wake > last);
            QCOMPARE(Zone.SecondsAt(wake), seconds);
            last = wake;
        }
        // The loop has stopped once HoldsUntil reaches the change, and the change must be hit
        // exactly, not passed.
        QCOMPARE(Zone.HoldsUntil(), change);
        QCOMPARE(Zone.SecondsAt(change - 1), seconds);
        QCOMPARE(Zone.SecondsAt(change), after);

        // The time slider: a fresh zone landing on `at`, then moved past the change.
        TZoneOffset Slider(zone);
        QCOMPARE(Slider.SecondsAt(at), seconds);
        QCOMPARE(Slider.SecondsAt(change + UnixTime::MsPerDay), after);
    }

    void unknownZones_data()
    {
        QTest::addColumn<QString>("zone");
        // The third row differs from a real id in case and has a trailing space. Ids must match
        // exactly.
        QTest::newRow("empty") << QString();
        QTest::newRow("made up") << u"Mars/Olympus_Mons"_s;
        QTest::newRow("wrong case of a real one") << u"europe/berlin "_s;
    }

    void unknownZones()
    {
        QFETCH(QString, zone);
        TZoneOffset Zone(zone);
        QVERIFY(!Zone.IsKnown());
        // The id comes back as given, even when it is unknown or empty.
        QCOMPARE(Zone.Id(), zone);
        // An unknown zone reads as UTC: offset zero.
        QCOMPARE(Zone.SecondsAt(Utc("2026-07-01T00:00:00Z")), 0);
    }

    // Days are counted from midnight 1899-12-30. The 18:00 row on that day gives 0.75, the share
    // of a day. 1970 is day 25569, and an instant before 1970 still maps to a positive day number.
    void unixTimeMatchesCalendarDates_data()
    {
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<double>("days");
        QTest::newRow("1970") << qint64(0) << 25569.0;
        QTest::newRow("2026-01-05 12:00") << Utc("2026-01-05T12:00:00Z") << 46027.5;
        QTest::newRow("1899-12-30 18:00") << Utc("1899-12-30T18:00:00Z") << 0.75;
        QTest::newRow("1969-12-31 06:00") << Utc("1969-12-31T06:00:00Z") << 25568.25;
    }

    void unixTimeMatchesCalendarDates()
    {
        QFETCH(qint64, ms);
        QFETCH(double, days);
        // Both directions are checked. The way back must restore the exact milliseconds, so the
        // round trip through double loses nothing at these values.
        QCOMPARE(UnixTime::ToDateTime(ms), days);
        QCOMPARE(UnixTime::FromDateTime(days), ms);
    }
};

// Builds only a QCoreApplication, enough for tests that show no widget.
QTEST_GUILESS_MAIN(TestZoneOffset)
#include "TestZoneOffset.moc"

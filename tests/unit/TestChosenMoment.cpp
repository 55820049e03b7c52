/*
 * Tests how a chosen instant becomes clocks, quarter-hour steps, day-and-time picks and text, each
 * against a TPcInZone double, which stands for a PC in a named zone whose clock reads a fixed
 * instant. Each data function adds columns and named rows, and its test function fetches one row
 * per run through QFETCH. Instants go in as ISO strings ending in "Z" and are compared as
 * milliseconds since 1970 UTC. A test's own TPcInZone fixes both the PC's zone and its "now", so
 * only the rows decide the results.
 */
#include "datetime/ChosenMoment.h"
#include "datetime/ClockTime.h"
#include "datetime/MomentText.h"
#include "datetime/TZoneOffset.h"
#include "datetime/UnixTime.h"
#include "unit/doubles/TPcInZone.h"

#include <QDateTime>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Turns an ISO instant with a "Z" suffix into milliseconds since 1970 UTC, the unit every
// comparison below uses.
qint64 Utc(const char* Iso)
{
    return QDateTime::fromString(QString::fromLatin1(Iso), Qt::ISODate).toMSecsSinceEpoch();
}

// Formats the stored wall time as UTC, so no zone offset is added again and the digits show
// exactly the local time the clock computed.
QString Shown(TDateTime Local)
{
    return QDateTime::fromMSecsSinceEpoch(UnixTime::FromDateTime(Local), Qt::UTC).toString(u"yyyy-MM-dd HH:mm"_s);
}

} // namespace

// Clocks at a chosen moment, from a PC in Berlin. Expected local times and
// offsets are Python's zoneinfo (tzdata 2025b) for each instant, written in.
class TestChosenMoment : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void clockAtTheMoment_data()
    {
        QTest::addColumn<QString>("instant");
        QTest::addColumn<QString>("zone");
        QTest::addColumn<int>("fixedMinutes"); // a clock without zone: its offset from this PC
        QTest::addColumn<QString>("local");
        QTest::addColumn<int>("offsetSeconds");
        // New York moves on 2027-03-14 at 07:00Z; the others do not.
        QTest::newRow("New York before its change") << u"2027-03-14T06:30:00Z"_s << u"America/New_York"_s << 0 << u"2027-03-14 01:30"_s << -18000;
        // 07:30Z minus the summer offset of 4 h gives 03:30, and the offset is -14400 s.
        QTest::newRow("New York after its change") << u"2027-03-14T07:30:00Z"_s << u"America/New_York"_s << 0 << u"2027-03-14 03:30"_s << -14400;
        QTest::newRow("Tokyo across New York's") << u"2027-03-14T07:30:00Z"_s << u"Asia/Tokyo"_s << 0 << u"2027-03-14 16:30"_s << 32400;
        QTest::newRow("Lord Howe in summer time") << u"2027-03-14T07:30:00Z"_s << u"Australia/Lord_Howe"_s << 0 << u"2027-03-14 18:30"_s << 39600;
        // Kathmandu's offset is 5 h 45 min, 20700 s, so 07:30Z shows 13:15.
        QTest::newRow("Kathmandu") << u"2027-03-14T07:30:00Z"_s << u"Asia/Kathmandu"_s << 0 << u"2027-03-14 13:15"_s << 20700;
        // Berlin (this PC) moves on 2027-03-28 at 01:00Z.
        QTest::newRow("New York before Berlin's change") << u"2027-03-28T00:30:00Z"_s << u"America/New_York"_s << 0 << u"2027-03-27 20:30"_s << -14400;
        QTest::newRow("Tokyo after Berlin's change") << u"2027-03-28T01:30:00Z"_s << u"Asia/Tokyo"_s << 0 << u"2027-03-28 10:30"_s << 32400;
        // A clock without a zone follows this PC's offset plus its own: 00:30Z is 01:30 in Berlin
        // at +1 h, plus 120 min gives 03:30, and 3600 + 7200 = 10800 s.
        QTest::newRow("fixed +2 h before Berlin's change") << u"2027-03-28T00:30:00Z"_s << QString() << 120 << u"2027-03-28 03:30"_s << 10800;
        QTest::newRow("fixed +2 h after Berlin's change") << u"2027-03-28T01:30:00Z"_s << QString() << 120 << u"2027-03-28 05:30"_s << 14400;
        // Berlin shows 08:30 at +1 h; minus 90 min gives 07:00, and the offset is 3600 - 5400 =
        // -1800 s.
        QTest::newRow("fixed -90 min") << u"2027-03-14T07:30:00Z"_s << QString() << -90 << u"2027-03-14 07:00"_s << -1800;
        // Lord Howe ends its half-hour summer time on 2027-04-03 at 15:00Z.
        QTest::newRow("Lord Howe after its change") << u"2027-04-03T15:30:00Z"_s << u"Australia/Lord_Howe"_s << 0 << u"2027-04-04 02:00"_s << 37800;
        // Berlin's repeated hour: two instants, one local time, two offsets.
        QTest::newRow("Berlin's repeated 02:30, first") << u"2027-10-31T00:30:00Z"_s << u"Europe/Berlin"_s << 0 << u"2027-10-31 02:30"_s << 7200;
        // One hour after the first row, the wall time is the same but the offset has dropped to
        // 3600 s, so the offset tells the two instants apart.
        QTest::newRow("Berlin's repeated 02:30, second") << u"2027-10-31T01:30:00Z"_s << u"Europe/Berlin"_s << 0 << u"2027-10-31 02:30"_s << 3600;
        QTest::newRow("Tokyo in the repeated hour") << u"2027-10-31T01:30:00Z"_s << u"Asia/Tokyo"_s << 0 << u"2027-10-31 10:30"_s << 32400;
        QTest::newRow("Kathmandu 30 years on") << u"2056-12-11T12:00:00Z"_s << u"Asia/Kathmandu"_s << 0 << u"2056-12-11 17:45"_s << 20700;
        QTest::newRow("New York 30 years on") << u"2056-12-11T12:00:00Z"_s << u"America/New_York"_s << 0 << u"2056-12-11 07:00"_s << -18000;
        // Fifty years back, Kathmandu's offset is 19800 s, not 20700 s, so the zone's history at
        // the instant is used, not today's rule.
        QTest::newRow("Kathmandu 50 years back") << u"1976-12-11T12:00:00Z"_s << u"Asia/Kathmandu"_s << 0 << u"1976-12-11 17:30"_s << 19800;
        QTest::newRow("Lord Howe 50 years back") << u"1976-12-11T12:00:00Z"_s << u"Australia/Lord_Howe"_s << 0 << u"1976-12-11 22:00"_s << 36000;
        QTest::newRow("fixed +2 h 50 years back") << u"1976-12-11T12:00:00Z"_s << QString() << 120 << u"1976-12-11 15:00"_s << 10800;
    }
    void clockAtTheMoment()
    {
        QFETCH(QString, instant);
        QFETCH(QString, zone);
        QFETCH(int, fixedMinutes);
        QFETCH(QString, local);
        QFETCH(int, offsetSeconds);
        const qint64 at = Utc(qPrintable(instant));
        // This PC's "now" lies apart from every row's instant; only ReadAt(at) brings the instant
        // into the reading.
        const TPcInZone berlin(u"Europe/Berlin"_s, Utc("2026-12-11T10:00:00Z"));
        TZoneOffset clockZone(zone);
        // Minutes become a fraction of a day: 120 gives 120 / 1440 ≈ 0.0833, and rows with a zone
        // pass 0.
        const TClockReading r = ClockTimeAt(berlin.ReadAt(at), clockZone, fixedMinutes / 1440.0);
        QCOMPARE(Shown(r.Local), local);
        QCOMPARE(r.Offset.OffsetMs, offsetSeconds * 1000LL);
        // The reading must carry back the same instant it was asked for.
        QCOMPARE(r.UtcMs, at);
    }

    // Leaving now fixes this PC's local time rounded down to a quarter hour.
    void quarterHourFloor_data()
    {
        QTest::addColumn<QString>("pcZone");
        QTest::addColumn<QString>("now");
        QTest::addColumn<QString>("floor");
        // 10:07:30Z is 11:07:30 in Berlin; flooring to 11:00 local gives 10:00Z.
        QTest::newRow("Berlin") << u"Europe/Berlin"_s << u"2026-12-11T10:07:30Z"_s << u"2026-12-11T10:00:00Z"_s;
        QTest::newRow("on the quarter") << u"Europe/Berlin"_s << u"2026-12-11T10:15:00Z"_s << u"2026-12-11T10:15:00Z"_s;
        // 15:52:30 local rounds to 15:45 local, which is 10:00Z.
        QTest::newRow("Kathmandu's quarter") << u"Asia/Kathmandu"_s << u"2026-12-11T10:07:30Z"_s << u"2026-12-11T10:00:00Z"_s;
        // Chatham's offset is not a whole hour, so the local quarter falls at 10:15Z, not at a UTC
        // quarter.
        QTest::newRow("Chatham's quarter") << u"Pacific/Chatham"_s << u"2026-12-11T10:29:00Z"_s << u"2026-12-11T10:15:00Z"_s;
        // Before 1970 the millisecond count is negative; 11:44:59 local must still floor down to
        // 11:30, which is 10:30Z, not round toward zero.
        QTest::newRow("before 1970") << u"Europe/Berlin"_s << u"1965-06-01T10:44:59Z"_s << u"1965-06-01T10:30:00Z"_s;
    }
    void quarterHourFloor()
    {
        QFETCH(QString, pcZone);
        QFETCH(QString, now);
        QFETCH(QString, floor);
        const TPcInZone pc(pcZone, Utc(qPrintable(now)));
        QCOMPARE(ChosenMoment::QuarterHourFloor(pc.Read()), Utc(qPrintable(floor)));
    }

    // Sixteen steps are four hours of elapsed time, even across Berlin's
    // change, where this PC's clock shows five.
    void stepsAreElapsedTime()
    {
        const TPcInZone berlin(u"Europe/Berlin"_s, Utc("2027-03-27T23:07:00Z"));
        const qint64 base = ChosenMoment::QuarterHourFloor(berlin.Read());
        QCOMPARE(base, Utc("2027-03-27T23:00:00Z"));
        // Each step is 15 minutes of elapsed time: 16 × 15 min = 4 h, from 23:00Z to 03:00Z.
        const qint64 later = ChosenMoment::Shifted(base, 16);
        QCOMPARE(later, Utc("2027-03-28T03:00:00Z"));
        TZoneOffset noZone;
        // The base was 00:00 local at +1 h, and 03:00Z at +2 h shows 05:00, five hours on this
        // PC's clock.
        QCOMPARE(Shown(ClockTimeAt(berlin.ReadAt(later), noZone, 0).Local), u"2027-03-28 05:00"_s);
        // Stepping back StepsEachWay steps lands 48 h earlier, so StepsEachWay quarter hours span
        // two days (192 steps).
        QCOMPARE(ChosenMoment::Shifted(base, -ChosenMoment::StepsEachWay), Utc("2027-03-25T23:00:00Z"));
    }

    // A picked day at the slider's time of day, on this PC's clock.
    void localDayTime_data()
    {
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("instant");
        QTest::newRow("winter") << QDate(2027, 1, 15) << u"09:15"_s << u"2027-01-15T08:15:00Z"_s;
        QTest::newRow("summer") << QDate(2027, 6, 1) << u"12:00"_s << u"2027-06-01T10:00:00Z"_s;
        // Berlin has no 02:30 that day; the result, 01:30Z, is 03:30 summer time, a full hour gap
        // later.
        QTest::newRow("in the gap moves on by the gap") << QDate(2027, 3, 28) << u"02:30"_s << u"2027-03-28T01:30:00Z"_s;
        QTest::newRow("just after the gap") << QDate(2027, 3, 28) << u"03:00"_s << u"2027-03-28T01:00:00Z"_s;
        // 02:30 happens twice that night; the first instant, at summer offset +2 h, is chosen.
        QTest::newRow("repeated: the first instant") << QDate(2027, 10, 31) << u"02:30"_s << u"2027-10-31T00:30:00Z"_s;
        QTest::newRow("after the repeated hour") << QDate(2027, 10, 31) << u"03:00"_s << u"2027-10-31T02:00:00Z"_s;
        // In 1900 Berlin was at +1 h here, so midnight local falls on the previous UTC day.
        QTest::newRow("1900") << QDate(1900, 1, 1) << u"00:00"_s << u"1899-12-31T23:00:00Z"_s;
        QTest::newRow("2100") << QDate(2100, 12, 31) << u"23:45"_s << u"2100-12-31T22:45:00Z"_s;
    }
    void localDayTime()
    {
        QFETCH(QDate, day);
        QFETCH(QString, time);
        QFETCH(QString, instant);
        const TPcInZone berlin(u"Europe/Berlin"_s, Utc("2026-12-11T10:00:00Z"));
        const QTime t = QTime::fromString(time, u"HH:mm"_s);
        // The slider's time is passed as minutes since local midnight: 09:15 gives 555.
        const qint64 at = ChosenMoment::LocalDayTime(day, t.hour() * 60 + t.minute(), berlin);
        QCOMPARE(QDateTime::fromMSecsSinceEpoch(at, Qt::UTC).toString(Qt::ISODate), instant);
    }

    void distanceText_data()
    {
        QTest::addColumn<qint64>("minutes");
        QTest::addColumn<QString>("text");
        // Only the two largest units show: 4 d 10 h 15 min drops the minutes.
        QTest::newRow("days and hours") << qint64(4 * 1440 + 10 * 60 + 15) << u"in 4 d 10 h"_s;
        QTest::newRow("hours and minutes") << qint64(5 * 60 + 52) << u"in 5 h 52 min"_s;
        QTest::newRow("past") << qint64(-(3 * 60)) << u"3 h ago"_s;
        QTest::newRow("minutes") << qint64(15) << u"in 15 min"_s;
        QTest::newRow("whole days") << qint64(2 * 1440) << u"in 2 d"_s;
        QTest::newRow("under a minute") << qint64(0) << u"now"_s;
        // Even with one unit each, only days and hours show and the minute is dropped.
        QTest::newRow("one day, one hour") << qint64(1440 + 60 + 1) << u"in 1 d 1 h"_s;
        QTest::newRow("one minute past") << qint64(-1) << u"1 min ago"_s;
    }
    void distanceText()
    {
        QFETCH(qint64, minutes);
        QFETCH(QString, text);
        // "now" has 31 seconds, so each distance starts part-way into a minute; a distance of 0
        // reads "now".
        const qint64 now = Utc("2026-12-11T10:07:31Z");
        QCOMPARE(ChosenMoment::DistanceText(now + minutes * 60000, now), text);
    }

    void utcOffsetText_data()
    {
        QTest::addColumn<qint64>("offsetMs");
        QTest::addColumn<QString>("text");
        QTest::newRow("Tokyo") << qint64(32400000) << u"UTC+09:00"_s;
        QTest::newRow("Newfoundland") << qint64(-12600000) << u"UTC-03:30"_s;
        QTest::newRow("UTC") << qint64(0) << u"UTC+00:00"_s;
        QTest::newRow("Kathmandu") << qint64(20700000) << u"UTC+05:45"_s;
        // -5:17:32 shows as -05:17: the seconds are cut, not rounded up to -05:18.
        QTest::newRow("local mean time, seconds dropped") << qint64(-(5 * 3600 + 17 * 60 + 32) * 1000LL) << u"UTC-05:17"_s;
    }
    void utcOffsetText()
    {
        QFETCH(qint64, offsetMs);
        QFETCH(QString, text);
        QCOMPARE(UtcOffsetText(offsetMs), text);
    }

    void momentTextIsALinePerClock()
    {
        // A tab or line break in a name would break the tab-separated line, so both must come out
        // as spaces; an empty date leaves an empty field.
        const QList<TMomentLine> clocks = {
            {u"Tokyo"_s, u"2026/12/12"_s, u"0:30"_s, 32400000},
            {u"New\tYork"_s, u"Friday, December 11, 2026"_s, u"10:30 AM"_s, -18000000},
            {u"Broken\nname"_s, QString(), u"4:30"_s, 0},
        };
        QCOMPARE(MomentText(Utc("2026-12-11T15:30:00Z"), clocks),
                 u"2026-12-11T15:30:00Z\n"
                 "Tokyo\t2026/12/12\t0:30\tUTC+09:00\n"
                 "New York\tFriday, December 11, 2026\t10:30 AM\tUTC-05:00\n"
                 "Broken name\t\t4:30\tUTC+00:00\n"_s);
        // With no clocks the text is the instant's line alone.
        QCOMPARE(MomentText(Utc("1976-12-11T12:00:00Z"), {}), u"1976-12-11T12:00:00Z\n"_s);
    }
};

// Runs the tests without creating an application object.
QTEST_APPLESS_MAIN(TestChosenMoment)
#include "TestChosenMoment.moc"

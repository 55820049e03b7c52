#include "datetime/ChosenMoment.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace ChosenMoment {

namespace {

qint64 FloorTo(qint64 Value, qint64 Unit)
{
    const qint64 rest = ((Value % Unit) + Unit) % Unit;
    return Value - rest;
}

constexpr qint64 MsPerDay = 86400000;

qint64 LocalMs(QDate Day, int MinuteOfDay)
{
    static const qint64 epochDay = QDate(1970, 1, 1).toJulianDay();
    return (Day.toJulianDay() - epochDay) * MsPerDay + MinuteOfDay * 60000LL;
}

} // namespace

qint64 QuarterHourFloor(const TNowReading& Now)
{
    const qint64 offsetMs = Now.LocalOffsetSeconds * 1000LL;
    return FloorTo(Now.UtcMs + offsetMs, QuarterHourMs) - offsetMs;
}

qint64 LocalDayTime(QDate Day, int MinuteOfDay, const INowSource& Pc)
{
    const qint64 local = LocalMs(Day, MinuteOfDay);
    // The offsets a day either side: a clock change between them is the
    // only one that can touch this local time.
    const int before = Pc.ReadAt(local - MsPerDay).LocalOffsetSeconds;
    const int after = Pc.ReadAt(local + MsPerDay).LocalOffsetSeconds;
    qint64 first = std::numeric_limits<qint64>::max();
    for (const int offset : {before, after}) {
        const qint64 utc = local - offset * 1000LL;
        if (Pc.ReadAt(utc).LocalOffsetSeconds == offset)
            first = std::min(first, utc);
    }
    if (first != std::numeric_limits<qint64>::max())
        return first;
    // In a gap: read with the offset before it, which lands past the gap.
    return local - before * 1000LL;
}

int LocalMinuteOfDay(qint64 UtcMs, const INowSource& Pc)
{
    const qint64 local = UtcMs + Pc.ReadAt(UtcMs).LocalOffsetSeconds * 1000LL;
    return int((local - FloorTo(local, MsPerDay)) / 60000);
}

QString LocalText(const TNowReading& Pc)
{
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(Pc.UtcMs + Pc.LocalOffsetSeconds * 1000LL, Qt::UTC);
    return QLocale::c().toString(local, QStringLiteral("ddd d MMM yyyy HH:mm"));
}

QString DistanceText(qint64 MomentUtcMs, qint64 NowUtcMs)
{
    const qint64 minutes = std::llabs(MomentUtcMs - NowUtcMs) / 60000;
    if (minutes == 0)
        //: The time slider's distance when the moment shown is the present minute
        return QCoreApplication::translate("ChosenMoment", "now");
    const int days = int(minutes / 1440), hours = int(minutes / 60 % 24), rest = int(minutes % 60);
    QStringList parts;
    if (days)
        //: A count of days in the time slider's distance, as in "in 3 d 4 h"; keep it short
        parts << QCoreApplication::translate("ChosenMoment", "%n d", nullptr, days);
    if (hours)
        //: A count of hours in the time slider's distance, as in "in 2 h 47 min"; keep it short
        parts << QCoreApplication::translate("ChosenMoment", "%n h", nullptr, hours);
    // Minutes only where they still matter.
    if (rest && days == 0)
        //: A count of minutes in the time slider's distance, as in "in 2 h 47 min"; keep it short
        parts << QCoreApplication::translate("ChosenMoment", "%n min", nullptr, rest);
    const QString span = parts.join(u' ');
    return MomentUtcMs > NowUtcMs
               //: A moment after now. %1: the distance, such as "2 h 47 min"
               ? QCoreApplication::translate("ChosenMoment", "in %1").arg(span)
               //: A moment before now. %1: the distance, such as "5 h"
               : QCoreApplication::translate("ChosenMoment", "%1 ago").arg(span);
}

} // namespace ChosenMoment

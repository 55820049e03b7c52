#include "datetime/ZoneChange.h"

#include <QDateTime>

#include <limits>

namespace {

constexpr qint64 Never = std::numeric_limits<qint64>::max();

// Past its table a zone follows a yearly rule: a zone with daylight saving
// changes at least twice within this span.
constexpr int SearchDays = 400;

// The earliest transition after At and at most Ahead, found from the far end:
// Qt's previousTransition reads the rule where nextTransition gives up.
QDateTime FirstTransitionBetween(const QTimeZone& Zone, const QDateTime& At, const QDateTime& Ahead)
{
    QDateTime first;
    QDateTime t = Zone.previousTransition(Ahead).atUtc;
    // Each step goes strictly back; a few steps cover a year.
    while (t.isValid() && t > At && (!first.isValid() || t < first)) {
        first = t;
        t = Zone.previousTransition(t).atUtc;
    }
    return first;
}

} // namespace

qint64 NextZoneChange(const QTimeZone& Zone, qint64 UtcMs)
{
    const QDateTime at = QDateTime::fromMSecsSinceEpoch(UtcMs, Qt::UTC);
    const QDateTime next = Zone.nextTransition(at).atUtc;
    if (next.isValid())
        return qMax(next.toMSecsSinceEpoch(), UtcMs + 1);

    // No answer is not "no more changes": at the last transition of its table
    // Qt answers nothing even when the zone keeps daylight saving. Forever
    // only when nothing lies beyond (most zones without daylight saving:
    // one look-up, as before).
    const QDateTime last = Zone.previousTransition(QDateTime(QDate(9999, 1, 1), QTime(0, 0), Qt::UTC)).atUtc;
    if (!last.isValid() || last <= at)
        return Never;
    // Otherwise the first change within a year, or ask again a year on.
    const QDateTime ahead = at.addDays(SearchDays);
    const QDateTime first = FirstTransitionBetween(Zone, at, ahead);
    return first.isValid() ? first.toMSecsSinceEpoch() : ahead.toMSecsSinceEpoch();
}

#pragma once

#include <QTimeZone>
#include <QtGlobal>

// The first instant after UtcMs (milliseconds since 1970) at which Zone's
// offset may change; the largest qint64 when it never changes again. Unlike
// QTimeZone::nextTransition, this also answers at the last transition the
// zone's file lists, where the zone's rule carries on.
qint64 NextZoneChange(const QTimeZone& Zone, qint64 UtcMs);

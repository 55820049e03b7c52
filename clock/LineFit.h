#pragma once

#include <QFont>
#include <QSize>
#include <QString>

// The font a line shows in when Text does not fit Room in Base: Base scaled
// down until it does, but never below Floor of its size (the text is then
// cut as before). Base itself when the text fits.
QFont FittedFont(const QFont& Base, const QString& Text, QSize Room, double Floor = 0.6);

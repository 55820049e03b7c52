#pragma once

#include <QFont>
#include <QSize>
#include <QString>

class QPaintDevice;

// The font a line shows in when Text does not fit Room in Base, measured on
// Device (the label: its resolution decides the text's size): Base scaled
// down until it does, but never below Floor of its size (the text is then
// cut as before). Base itself when the text fits.
QFont FittedFont(const QFont& Base, const QString& Text, QSize Room, const QPaintDevice* Device,
                 double Floor = 0.6);

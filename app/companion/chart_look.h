#pragma once
// The charts of the windows beside the main window: on the window's blue,
// their axes and legend in white in the window's font, their grid faint,
// and their value axes ticked at a round step.

#include <QColor>
#include <QString>

class QAbstractAxis;
class QChart;
class QValueAxis;

// A chart on the window's blue, its legend under it.
QChart* NewCompanionChart();

// A grid that stays behind the lines, and the line of an axis where a mark
// drawn over it must stay in view.
QColor ChartGridColour();

// The axis's title and labels in white, in the window's font.
void StyleChartAxis(QAbstractAxis& axis, const QString& title);

// A value axis of whole numbers, styled so.
QValueAxis* NewCountAxis(const QString& title);

// Puts a value axis over the range with ticks at the interval from 0.
// Qt Charts lays an axis's ticks out again as soon as its range changes: a
// range set under the interval of another, narrower range would ask for
// thousands of ticks, each a text item, and hold the window for minutes.
// The interval goes first, wide enough for either range.
void SetTickedRange(QValueAxis& axis, qreal min, qreal max, qreal interval);

// About four steps over the span, each 1, 2, 2.5 or 5 times a power of ten,
// a whole number, as the labels write counts.
qreal TickStep(qreal span);

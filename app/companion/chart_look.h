#pragma once
// The charts of the windows beside the main window: on the window's blue,
// their axes and legend in white in the window's font, their grid faint,
// and their value axes ticked at a round step, labelled as the player's
// locale writes numbers ("55 000" in Czech), as their tables are.

#include <QColor>
#include <QList>
#include <QString>

class QAbstractAxis;
class QCategoryAxis;
class QChart;

// A chart on the window's blue, its legend under it.
QChart* NewCompanionChart();

// A grid that stays behind the lines, and the line of an axis where a mark
// drawn over it must stay in view.
QColor ChartGridColour();

// The axis's title and labels in white, in the window's font.
void StyleChartAxis(QAbstractAxis& axis, const QString& title);

// A value axis of whole numbers, styled so. Its ticks are values it names
// itself (SetTickedRange): Qt Charts writes a value axis's labels with a
// printf format, without digit groups, or in a QLocale, whose Czech groups
// are not the C library's that the tables are written in.
QCategoryAxis* NewCountAxis(const QString& title);

// Puts the axis over the range with a tick, a grid line and a label at
// every multiple of the interval within it, the labels in the digit groups
// of the player's locale. Only those ticks are drawn, whatever the range,
// so a wide range can never ask for millions of ticks.
void SetTickedRange(QCategoryAxis& axis, qreal min, qreal max, qreal interval);

// The ticks of the axis, from the lowest (Qt asks for the axis itself, not
// a const one, to read its categories).
QList<qreal> TickValues(QCategoryAxis& axis);

// About four steps over the span, each 1, 2, 2.5 or 5 times a power of ten,
// a whole number, as the labels write counts.
qreal TickStep(qreal span);

/*
 * Joins the three probe columns into one tab-separated text: a time column and one amplitude
 * column per probe, with times to six decimals and amplitudes to three.
 */
#include "OscillogramTable.h"

#include "toolkit/FastLineSeries.h"
#include "toolkit/NumberFormat.h"

namespace nodalis {

std::string OscillogramTable::build(const Column (&columns)[3], const NumberFormat& format)
{
    const char* kLineEnd = "\r\n";
    std::string table = "t, с\t";
    for (const Column& column : columns)
        table += "Амплитуда(" + column.height + ")\t";
    table += kLineEnd;
    // The row count and the times come from the first column's series alone.
    const std::size_t rows = columns[0].series.count();
    for (std::size_t row = 0; row < rows; ++row) {
        table += format.format(columns[0].series.x(row), "0.000000");
        for (const Column& column : columns) {
            table += '\t';
            // The series grow together; a shorter one leaves its cell empty.
            if (row < column.series.count())
                table += format.format(column.series.y(row), "0.000");
        }
        table += kLineEnd;
    }
    return table;
}

}  // namespace nodalis

#include "core/notebook.h"

#include "core/numbers.h"

#include <initializer_list>
#include <string_view>

namespace core {

namespace {

constexpr std::string_view lineEnd = "\r\n";

void append(std::string& out, std::initializer_list<std::string_view> pieces) {
    for (std::string_view piece : pieces)
        out += piece;
}

// "{x, xmin, xmax}, {y, ymin, ymax}" of both plots.
std::string plotRange(const WorldRect& world) {
    std::string range;
    append(range,
           {"{x, ", writeStreamDouble(world.xmin), ", ", writeStreamDouble(world.xmax), "}, {y, ",
            writeStreamDouble(world.ymin), ", ", writeStreamDouble(world.ymax), "}"});
    return range;
}

std::string potentialTerms(const ChargeArray& charges) {
    std::string terms;
    for (std::size_t i = 0; i < charges.size(); ++i)
        append(terms,
               {"+", writeStreamDouble(charges.q[i]), "/Sqrt[(x-", writeStreamDouble(charges.x[i]),
                ")^2+(y-", writeStreamDouble(charges.y[i]), ")^2]"});
    return terms;
}

} // namespace

std::string notebookText(const ChargeArray& charges, const WorldRect& world) {
    const std::string range = plotRange(world);
    std::string text;
    for (std::string_view line : {"(**)", "Notebook[{", "Cell[BoxData["})
        append(text, {line, lineEnd});
    append(text, {"\\(v = ", potentialTerms(charges), "\\)], \"Input\"],", lineEnd});
    append(text, {"Cell[BoxData[", lineEnd});
    append(text, {"\\(Plot3D[v, ", range, ", PlotPoints->40]\\)], \"Input\"],", lineEnd});
    append(text, {"Cell[BoxData[", lineEnd});
    append(text, {"\\(ContourPlot[v, ", range, ", PlotPoints->40]\\)], \"Input\"]}]", lineEnd});
    append(text, {"(**)", lineEnd});
    return text;
}

} // namespace core

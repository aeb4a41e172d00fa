#include "core/notebook.h"

#include "core/numbers.h"

namespace core {

namespace {

constexpr const char* lineEnd = "\r\n";

// "{x, xmin, xmax}, {y, ymin, ymax}" of both plots.
std::string plotRange(const WorldRect& world) {
    return "{x, " + writeStreamDouble(world.xmin) + ", " + writeStreamDouble(world.xmax) +
           "}, {y, " + writeStreamDouble(world.ymin) + ", " + writeStreamDouble(world.ymax) + "}";
}

std::string potentialTerms(const ChargeArray& charges) {
    std::string terms;
    for (std::size_t i = 0; i < charges.size(); ++i)
        terms += "+" + writeStreamDouble(charges.q[i]) + "/Sqrt[(x-" +
                 writeStreamDouble(charges.x[i]) + ")^2+(y-" + writeStreamDouble(charges.y[i]) +
                 ")^2]";
    return terms;
}

} // namespace

std::string notebookText(const ChargeArray& charges, const WorldRect& world) {
    const std::string range = plotRange(world);
    const std::string lines[] = {
        "(**)",          "Notebook[{",
        "Cell[BoxData[", "\\(v = " + potentialTerms(charges) + "\\)], \"Input\"],",
        "Cell[BoxData[", "\\(Plot3D[v, " + range + ", PlotPoints->40]\\)], \"Input\"],",
        "Cell[BoxData[", "\\(ContourPlot[v, " + range + ", PlotPoints->40]\\)], \"Input\"]}]",
        "(**)",
    };
    std::string text;
    for (const std::string& line : lines)
        text += line + lineEnd;
    return text;
}

} // namespace core

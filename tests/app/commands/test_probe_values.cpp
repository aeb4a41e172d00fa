// SPDX-License-Identifier: GPL-3.0-or-later
// File > Export Probe Values: the header and one row per probe, whose values are Coulomb's sum at
// the probe, in the C form whatever the interface's language; ".csv" added to a name without
// extension.
#include "app/app_fixture.h"

#include "app/commands/commands.h"
#include "app/commands/probe_values.h"
#include "app/model/scene_state.h"

#include <QFile>
#include <QLocale>
#include <cmath>

namespace {

class ProbeValues : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        start();
        addCharge(30, 50, 1000);
        addCharge(70.25, 42.5, -500);
        newProbe(50, 50, program());
        newProbe(10.5, 80.125, program());
    }
    QTemporaryDir _out;
};

struct Expected {
    double ex, ey, phi;
};

// E = sum q (P - c) / r^3 and phi = sum q / r, without the field constant.
Expected coulomb(const Charges& charges, double x, double y) {
    Expected e{0, 0, 0};
    for (std::size_t i = 0; i < charges.count(); ++i) {
        const Charge c = charges.at(i);
        const double dx = x - c.x(), dy = y - c.y(), r = std::hypot(dx, dy);
        e.ex += c.q() * dx / (r * r * r);
        e.ey += c.q() * dy / (r * r * r);
        e.phi += c.q() / r;
    }
    return e;
}

TEST_F(ProbeValues, RowsAreCoulombsSumInTheCForm) {
    // The interface's numbers in the German form: the file keeps the C form.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QByteArray csv = probeValuesCsv(program());
    QLocale::setDefault(previous);
    const QList<QByteArray> lines = csv.split('\n');
    ASSERT_EQ(lines.size(), 4) << csv.toStdString(); // header, two probes, the last line's end
    EXPECT_EQ(lines[0], "x,y,Ex,Ey,|E|,\xcf\x86\r");
    EXPECT_TRUE(lines[3].isEmpty());
    for (std::size_t i = 0; i < probes.count(); ++i) {
        SCOPED_TRACE(i);
        const QByteArray& line = lines[qsizetype(i) + 1];
        ASSERT_TRUE(line.endsWith('\r'));
        const QList<QByteArray> cells = line.chopped(1).split(',');
        ASSERT_EQ(cells.size(), 6);
        std::vector<double> v;
        for (const QByteArray& cell : cells) {
            bool read = false;
            v.push_back(cell.toDouble(&read));
            EXPECT_TRUE(read) << cell.toStdString();
        }
        const Probe p = probes.at(i);
        const Expected e = coulomb(charges, p.x(), p.y());
        EXPECT_EQ(v[0], p.x());
        EXPECT_EQ(v[1], p.y());
        EXPECT_NEAR(v[2], e.ex, 1e-12 * std::abs(e.ex));
        EXPECT_NEAR(v[3], e.ey, 1e-12 * std::abs(e.ey));
        EXPECT_NEAR(v[4], std::hypot(e.ex, e.ey), 1e-12 * std::hypot(e.ex, e.ey));
        EXPECT_NEAR(v[5], e.phi, 1e-12 * std::abs(e.phi));
    }
}

TEST_F(ProbeValues, NameWithoutExtensionGetsCsv) {
    DialogScript script({{_out.filePath("values").toStdString(), ok}});
    doExportProbeValues(program());
    EXPECT_EQ(script.lastTitle(), "Export Probe Values");
    QFile f(_out.filePath("values.csv"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), probeValuesCsv(program()));
}

} // namespace

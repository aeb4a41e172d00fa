// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures the long commands leave, pixel for pixel: each scene of the table is run through
// the command at a fixed canvas size, and the SHA-1 of the picture's pixels must be the one it
// had when the table was written. A change of the drawing, the tracing or the scan shows here.
#include "app/app_fixture.h"

#include "app/commands/commands.h"
#include "app/commands/equipotentials.h"
#include "support/named_rows.h"

#include <QCryptographicHash>

#include <string>
#include <vector>

namespace {

using named_rows::PrintTo; // rows print as their names

// Runs each scene through a real command and compares the SHA-1 of the resulting canvas image with
// the one stored in its row. The fixture opens a window of fixed size; the test then sets the
// drawing options, adds the charges, calls pass() and hands the scene to runCommand, which answers
// the command's dialog by script or calls the drawing function directly. Only when the command has
// returned is the image hashed. The options belong to the program and not to the scene, so the
// test assigns each of them, on or off, before the command draws.
struct Placed {
    double x, y, q;
};

enum class Command { FieldLines, Equipotentials, EquipotentialPreview };
// The three switches are separate types instead of bool, so two of them swapped in a row of the
// table do not compile.
enum class Thick { No, Yes };
enum class Arrows { No, Yes };
enum class Proportion { No, Yes };

struct PictureScene {
    const char* name;
    std::vector<Placed> charges;
    Command command;
    // Only the FieldLines case of runCommand reads this; the equipotential rows hold 0.
    int lines; // per charge, for the field lines
    Thick thick;
    Arrows arrows;
    Proportion proportion;
    // In lower-case hex, 40 digits, as pixelHash returns it: the two are compared as strings.
    const char* sha1; // of the picture's pixels, row by row
};

// SetUp asks for this size and the test asserts it. The stored hashes hold for this size alone.
constexpr core::PixelSize canvasSize{640, 480};

const std::vector<Placed> dipole = {{40, 50, 1000}, {90, 45, -1000}};
const std::vector<Placed> like = {{45, 50, 800}, {85, 50, 800}};
// Six charges on one horizontal line, 20 apart, with alternating signs.
const std::vector<Placed> row = {{15, 50, 600},  {35, 50, -400}, {55, 50, 900},
                                 {75, 50, -700}, {95, 50, 500},  {115, 50, -300}};
// The amounts run from 250 to 1000, so drawing in proportion to charge has differences to show.
const std::vector<Placed> ten = {{20, 25, 900},  {45, 30, -600}, {70, 22, 350}, {95, 28, -1000},
                                 {120, 24, 500}, {18, 70, -250}, {44, 76, 800}, {69, 72, -450},
                                 {96, 68, 1000}, {118, 74, -700}};

// Converting to RGB32 first gives four bytes a pixel whatever format the canvas uses. Each row
// adds exactly its width times 4 bytes, 2560 for 640 pixels, so padding at a row's end could not
// enter the hash. Width and height are not hashed themselves, which is why the test checks them
// separately.
std::string pixelHash(const QImage& image) {
    QCryptographicHash sha1(QCryptographicHash::Sha1);
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y)
        sha1.addData(QByteArrayView(reinterpret_cast<const char*>(rgb.constScanLine(y)),
                                    qsizetype(rgb.width()) * 4));
    return sha1.result().toHex().toStdString();
}

class LongWorkPictures : public AppTest, public ::testing::WithParamInterface<PictureScene> {
protected:
    void SetUp() override {
        AppTest::SetUp();
        startWith({StartAbout::Skip, {}, StartMode::Window, canvasSize});
    }
    // Each script is created before its command is called, because the dialog opens and must be
    // answered inside that call. A dialog the script has no answer for is counted by unexpected()
    // and fails the scene.
    void runCommand(const PictureScene& s) {
        switch (s.command) {
        case Command::FieldLines: {
            DialogScript script({{std::to_string(s.lines)}});
            doFieldLines(program());
            EXPECT_EQ(script.unexpected(), 0);
            return;
        }
        case Command::Equipotentials: {
            // This dialog has two fields, so the answer leaves the single text empty, fills the
            // fields by their ids and presses OK.
            DialogScript script(
                {{std::nullopt,
                  ok,
                  {{EquipotentialsDialog::highest, "50"}, {EquipotentialsDialog::difference, "5"}},
                  false}});
            doEquipotentials(program());
            EXPECT_EQ(script.unexpected(), 0);
            return;
        }
        case Command::EquipotentialPreview:
            // No dialog here: the values 50 and 5 that the other case types are passed directly.
            // The outcome is checked too, so a scan that stops early is reported as such and not
            // just as a wrong hash.
            EXPECT_EQ(drawEquipotentials(program(), 50, 5, 7), ScanOutcome::Completed);
            return;
        }
    }
};

TEST_P(LongWorkPictures, PictureIsTheOneOfBefore) {
    const PictureScene& s = GetParam();
    // Checked first, since on a canvas of another size the hash would differ without telling why.
    ASSERT_EQ(wnd().canvas().width(), canvasSize.width);
    ASSERT_EQ(wnd().canvas().height(), canvasSize.height);
    isLineThick = s.thick == Thick::Yes;
    program().options.isLineArrowed = s.arrows == Arrows::Yes;
    program().options.isInProportion = s.proportion == Proportion::Yes;
    for (const Placed& c : s.charges)
        addCharge(c.x, c.y, c.q);
    pass();
    runCommand(s);
    // The command must have left its working state and released the canvas before the image is
    // read.
    EXPECT_FALSE(busy);
    EXPECT_FALSE(wnd().canvas().isFrozen());
    EXPECT_EQ(pixelHash(wnd().canvas().image()), s.sha1);
}

using C = Command;
using T = Thick;
using A = Arrows;
using P = Proportion;

// A hash belongs to all the other fields of its row and to the charges it names: a changed
// coordinate, line count or option needs a new hash. The names become test names, so they must be
// unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Scenes, LongWorkPictures,
    ::testing::Values(PictureScene{"Dipole30", dipole, C::FieldLines, 30, T::No, A::No, P::No,
                                   "7e8897078efe145504b168e6e1c15e0361b6d1c2"},
                      PictureScene{"Dipole360", dipole, C::FieldLines, 360, T::No, A::No, P::No,
                                   "7cb16f9447493dee4a1cab5f8b3641640b71d531"},
                      PictureScene{"LikeCharges30", like, C::FieldLines, 30, T::No, A::No, P::No,
                                   "e3086d6d8694a39946bab5e26afa73c8f6a1d9d2"},
                      PictureScene{"RowOfCharges360", row, C::FieldLines, 360, T::No, A::No, P::No,
                                   "eb668f99a90c66a57861b988a757c7bfd72ea8e2"},
                      PictureScene{"Dipole30Thick", dipole, C::FieldLines, 30, T::Yes, A::No, P::No,
                                   "e589d37b99f4b17786f7acdbf98ac56e2932afe2"},
                      PictureScene{"TenCharges30Arrows", ten, C::FieldLines, 30, T::No, A::Yes,
                                   P::No, "00187e4f2d5552df6eefd486dfa71b56c6356a40"},
                      PictureScene{"TenCharges30Proportion", ten, C::FieldLines, 30, T::No, A::No,
                                   P::Yes, "b4d911bcec90d6ace0dca1dc36796c488ee239e3"},
                      PictureScene{"TenCharges360ThickArrowsProportion", ten, C::FieldLines, 360,
                                   T::Yes, A::Yes, P::Yes,
                                   "768c79ccaea82d0875e60c4ac5212514457e3764"},
                      PictureScene{"DipoleEquipotentials", dipole, C::Equipotentials, 0, T::No,
                                   A::No, P::No, "8fe315e17108531c112a0a14faddbcfdbc270f4f"},
                      PictureScene{"TenEquipotentials", ten, C::Equipotentials, 0, T::No, A::No,
                                   P::No, "9472b917d50366017935d5ae244bc016445028e6"},
                      PictureScene{"RowEquipotentialPreview", row, C::EquipotentialPreview, 0,
                                   T::No, A::No, P::No, "73d8210bf592a848a7ad61abaa7f82743a638b8f"},
                      PictureScene{"TenEquipotentialPreview", ten, C::EquipotentialPreview, 0,
                                   T::No, A::No, P::No,
                                   "5e6b9028566e0d5768eb42e7affd98393adcccae"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

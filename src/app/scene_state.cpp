// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/scene_state.h"

#include "app/charge.h"
#include "app/field_grid.h"
#include "app/globals.h"
#include "app/scene.h"
#include "app/vector.h"
#include "platform/cp.h"

namespace {

using ChargeWalk = CPPtrListIterator<Charge>;
using VectorWalk = CPPtrListIterator<Vector>;
constexpr auto unregistered = ChargeWalk::Registration::Unregistered;

// The grid width counts even while no grid is shown, because grainLength depends on it too.
bool sameField(const core::Scene& a, const core::Scene& b) {
    return a.grid == b.grid && a.gridWidth == b.gridWidth && a.probes == b.probes;
}

// Appending in the scene's order gives each charge its old index, by which the history's steps
// name it. The list's charges are made with new here and deleted by deleteCharges.
void replaceCharges(const std::vector<core::SceneCharge>& all, CPWindow& window) {
    deleteCharges();
    for (const core::SceneCharge& c : all)
        charges.append(new Charge(c.x, c.y, c.q, window));
}

void replaceField(const core::Scene& scene, CPWindow& window) {
    // Set before the grid is built, so that the build finds the new width. The value must fit a
    // short.
    gridWidth = short(scene.gridWidth);
    if (scene.grid == core::GridShown::yes)
        buildFieldGrid(window);
    else
        doClearField();
    // Placed after the grid's probes: currentScene tells the two apart by this order alone.
    for (const core::ScenePoint& p : scene.probes)
        newVector(p.x, p.y, window);
}

} // namespace

core::SceneCharge stateOf(const Charge& charge) {
    return {charge.getQ(), charge.xPos(), charge.yPos()};
}

// Compares addresses, not values, so two equal charges are told apart. A charge not in the list
// yields the count of charges.
std::size_t indexOf(const Charge& charge) {
    std::size_t index = 0;
    for (ChargeWalk it(charges, unregistered); it.hasCurrent() && it.current() != &charge;
         it.next())
        ++index;
    return index;
}

core::Scene currentScene() {
    core::Scene scene;
    for (ChargeWalk it(charges, unregistered); it.hasCurrent(); it.next())
        scene.charges.push_back(stateOf(*it.current()));
    scene.grid = fieldGrid;
    scene.gridWidth = gridWidth;
    // The grid's probes come first in the list and are not stored one by one, since grid and width
    // suffice to rebuild them. With a shown grid of width 3 and 11 probes, the first 9 are skipped
    // and the last 2 kept.
    const std::size_t ofGrid =
        fieldGrid == core::GridShown::yes ? std::size_t(gridWidth) * std::size_t(gridWidth) : 0;
    std::size_t i = 0;
    for (VectorWalk it(vectors, VectorWalk::Registration::Unregistered); it.hasCurrent();
         it.next(), ++i)
        if (i >= ofGrid) scene.probes.push_back({it.current()->xPos(), it.current()->yPos()});
    return scene;
}

void applyScene(const core::Scene& scene, CPWindow& window) {
    // New charges draw themselves, and drawing dispatches events: a command arriving now would
    // find the scene half built, so it waits.
    const CP::SuspendEvents whileRebuilt;
    // Charges and field are compared separately, so a step that changed only one of them leaves
    // the other's objects standing.
    const core::Scene now = currentScene();
    if (scene.charges != now.charges) replaceCharges(scene.charges, window);
    if (!sameField(scene, now)) replaceField(scene, window);
    recalc = 1;
}

// Charges from this index on move up one place, which undoes the shift that deleteCharge made.
void insertCharge(std::size_t index, const core::SceneCharge& charge, CPWindow& window) {
    const CP::SuspendEvents whileInserted; // as in applyScene
    charges.insertAt(index, new Charge(charge.x, charge.y, charge.q, window));
    recalc = 1;
}

void deleteCharge(std::size_t index) {
    // The object is deleted while the list can still give its pointer; removeAt then drops the
    // entry. The index must name an existing charge.
    delete charges.at(index);
    charges.removeAt(index);
    recalc = 1;
}

// Commands whose menu items exist already but whose work is not built yet: they do nothing.
#include "app/commands.h"

void doFieldLines(CPWindow&) {}
void doEquipotentials(CPWindow&) {}

// The mouse handler: hover, create, drag and delete charges; place probe vectors.
#pragma once

class CPMouse;

void evMouse(CPMouse& mouse);

// Forgets the hover and drag state and the charge iterator (for a fresh start).
void resetMouseState();

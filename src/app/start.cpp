#include "app/program.h"

// The start-up window opens the road to the main menu.
void Program::start() {}

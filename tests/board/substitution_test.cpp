#include "board_test.h"

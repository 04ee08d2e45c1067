#pragma once
// The caption marquee's step: the first character moves to the end. The result is also
// left in text.
#include <string>

std::string RotateLeft(std::string& text);

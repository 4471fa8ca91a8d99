// The pointer and the keyboard, as a player works them.

#pragma once

#include <windows.h>

#include <initializer_list>

namespace support {

// Moves the pointer to a point of the screen, and there does the MOUSEEVENTF_ actions, if any.
void UsePointer(POINT point, std::initializer_list<DWORD> actions);

// Presses the keys in order, and releases them in reverse.
void PressKeys(std::initializer_list<WORD> keys);

}  // namespace support

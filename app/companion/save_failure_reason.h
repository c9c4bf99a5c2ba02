#pragma once
// Why a file could not be saved, in the player's words: the system's error
// numbers, told in Czech as the rest of the windows are.

#include <QString>

// The reason for the errno; an error without words of its own is named by
// its number.
QString SaveFailureReason(int error);

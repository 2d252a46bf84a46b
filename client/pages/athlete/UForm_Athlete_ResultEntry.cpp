// The single-result entry of the competition-result tab: its two panels,
// the fields of the chosen row, the save, the edit tracking and the guess of
// a game's class from its name.
#include "UForm_Athlete.h"

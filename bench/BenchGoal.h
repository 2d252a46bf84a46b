#pragma once
// The verdict every goal line ends with, so a missed goal stands out in a run's
// output without reading the figures against their goals.

inline const char* GoalMet(double figure, double most)
{
    return figure <= most ? "met" : "NOT met";
}
